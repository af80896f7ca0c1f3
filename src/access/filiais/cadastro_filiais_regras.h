#pragma once

#include <QChar>
#include <QString>

// Text rules of the branch register that need no database: the characters
// the XML documents (NF-e, the off-line integration) cannot carry, the
// special signs and accented letters cleaned from names and addresses, and
// the address rule of the NF-e e-mail recipients.
namespace regrasFilial {

// The double quote, the apostrophe, "<" and ">", refused key by key.
bool FCaracterInvalidoXML(QChar Caractere);
// The keys the free identification of a referenced process refuses:
// accented letters, signs and symbols, and the characters the XML documents
// refuse.
bool FCaracterRecusadoProcessoLivre(QChar Caractere);
// The information shown when such a key is refused.
QString MensagemTeclaInvalidaXML();
// The warning for the characters of Texto the XML documents refuse (tab,
// vertical tab, double quote, apostrophe, "<", ">"), each different one
// listed once between double quotes; empty when the text has none.
QString MensagemTextoInvalidoXML(const QString& Texto, const QString& NomeCampo);

// The warning for a field (Rotulo as "no bairro") holding a special sign or
// an accented letter, and the text with the accents replaced, the signs
// deleted and runs of blanks collapsed.
QString MensagemCaracteresEspeciais(const QString& Rotulo);
QString SemCaracteresEspeciais(const QString& Texto);

// What the digits of a CNPJ/CPF are: "J" a valid CNPJ, "F" a valid CPF,
// empty neither.
QString TipoDocumento(const QString& Digitos);

// The address rule of the NF-e e-mail recipients; an empty text passes.
bool FEmailNfeValido(const QString& Email);

}  // namespace regrasFilial
