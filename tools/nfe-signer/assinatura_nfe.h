#pragma once

#include <string>

struct _xmlDoc;
struct _xmlNode;
struct _xmlSecKey;

namespace assinaturaNFe {

// Signs the group (its Id registered, referenced by Uri "#Id") with an
// enveloped XML signature placed right after it, as the NF-e manual asks:
// inclusive C14N, SHA-1, RSA-SHA1, the key's certificate in X509Data, every
// value on one line. The key stays the caller's. Empty on success,
// else the reason. The XML security library must be started and its line
// feed and base64 line size set by the caller (iniciar below).
// Apos, when given, is the element the signature follows in place of the
// group itself.
std::string assinarGrupo(_xmlDoc* Documento, _xmlNode* Grupo, const std::string& Uri, _xmlSecKey* Chave,
                         _xmlNode* Apos = nullptr);

// Starts the XML security library for one-line signatures; false when it
// cannot start.
bool iniciar();
void encerrar();

}  // namespace assinaturaNFe
