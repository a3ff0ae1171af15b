/* Asks the system's private-profile functions what they make of INI files, so tests can
 * compare our reader with them (run under Wine on Linux).
 *
 *   profile_probe.exe COMMANDS RESULTS
 *
 * COMMANDS holds one command a line, fields separated by tabs, bytes written as \xNN where
 * needed (tab, backslash, control bytes):
 *   R <buffer size> <file> <section> <key>   GetPrivateProfileStringA, default "-NOTD-"
 *   S <file>                                 GetPrivateProfileSectionNamesA
 *   W <file> <section> <key> <value>         WritePrivateProfileStringA
 * RESULTS gets one line per command: the text read (\xNN for bytes other than printable
 * ASCII, a NUL between section names), or 1 / 0 for a write. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

enum { kMaxFields = 6, kNamesBuffer = 1 << 20 };

static int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/* Decodes \xNN in place. */
static void Unescape(char* text) {
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    if (in[0] == '\\' && in[1] == 'x' && HexValue(in[2]) >= 0 && HexValue(in[3]) >= 0) {
      *out++ = (char)(HexValue(in[2]) * 16 + HexValue(in[3]));
      in += 3;
    } else {
      *out++ = *in;
    }
  }
  *out = '\0';
}

static void PutEscaped(FILE* out, const char* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = (unsigned char)bytes[i];
    if (c > 0x20 && c < 0x7f && c != '\\') {
      fputc(c, out);
    } else {
      fprintf(out, "\\x%02x", c);
    }
  }
}

static int SplitFields(char* line, char** fields) {
  int count = 0;
  fields[count++] = line;
  for (char* p = line; *p != '\0' && count < kMaxFields; ++p) {
    if (*p == '\t') {
      *p = '\0';
      fields[count++] = p + 1;
    }
  }
  for (int i = 0; i < count; ++i) Unescape(fields[i]);
  return count;
}

static void Run(char** fields, int count, FILE* out, char* buffer) {
  if (fields[0][0] == 'R' && count == 5) {
    DWORD size = (DWORD)strtoul(fields[1], NULL, 10);
    DWORD length =
        GetPrivateProfileStringA(fields[3], fields[4], "-NOTD-", buffer, size, fields[2]);
    PutEscaped(out, buffer, length);
  } else if (fields[0][0] == 'S' && count == 2) {
    DWORD length = GetPrivateProfileSectionNamesA(buffer, kNamesBuffer, fields[1]);
    PutEscaped(out, buffer, length);
  } else if (fields[0][0] == 'W' && count == 5) {
    fputc(WritePrivateProfileStringA(fields[2], fields[3], fields[4], fields[1]) ? '1' : '0', out);
  } else {
    fputs("?", out);
  }
  fputc('\n', out);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: profile_probe COMMANDS RESULTS\n");
    return 2;
  }
  FILE* commands = fopen(argv[1], "rb");
  FILE* out = fopen(argv[2], "wb");
  char* line = malloc(1 << 20);
  char* buffer = malloc(kNamesBuffer);
  if (commands == NULL || out == NULL || line == NULL || buffer == NULL) {
    fprintf(stderr, "profile_probe: cannot open %s or %s\n", argv[1], argv[2]);
    return 2;
  }
  while (fgets(line, 1 << 20, commands) != NULL) {
    line[strcspn(line, "\r\n")] = '\0';
    char* fields[kMaxFields];
    int count = SplitFields(line, fields);
    Run(fields, count, out, buffer);
  }
  fclose(out);
  fclose(commands);
  return 0;
}
