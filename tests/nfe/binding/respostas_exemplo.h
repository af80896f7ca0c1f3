/*
 * Builds sample NF-e answers as XML text in memory, to be stored and loaded by the binding tests.
 * The functions for whole answers open a root in the NF-e namespace; the protocol and event
 * fragments declare none and take it from the root they are placed in, while the signature brings
 * its own. Keys, receipt number and protocol number recur from one answer to another, so changing
 * one value touches several expectations. Nothing is shared or kept: each call returns a fresh
 * array that a test may cut or edit.
 */
#pragma once

// Answers of the authority of our own, of the shapes the signer program
// stores, each valid against the schema named beside it.

#include <QByteArray>

namespace respostasExemplo {

// Access keys of 44 digits for invoices 1234, 1235 and 1236 of series 1, alike but for the number
// and the final check digit. That digit is modulo 11 over the first 43: the weighted sums are 661,
// 664 and 667, the remainders 1, 4 and 7, and so the digits 0, 7 and 4. A key edited by hand needs
// its last digit worked out again.
inline constexpr char Chave1[] = "35240512345678000195550010000012341123456780";
inline constexpr char Chave2[] = "35240512345678000195550010000012351123456787";
inline constexpr char Chave3[] = "35240512345678000195550010000012361123456784";

// Referencia is the bare Id of the signed element; the "#" of the URI is added here. Digest and
// signature value are fixed texts, whatever the reference, so only the shape of a signature is
// given.
inline QByteArray assinatura(const QByteArray& Referencia)
{
    return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
           "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
           "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
           "<Reference URI=\"#" + Referencia + "\"><Transforms>"
           "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
           "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
           "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
           "<DigestValue>q1IkWmO7hUkYsiZP5Mh0Pdn2tdw=</DigestValue></Reference></SignedInfo>"
           "<SignatureValue>QXV0b3JpZGFkZQ==</SignatureValue>"
           "<KeyInfo><X509Data><X509Certificate>Q2VydGlmaWNhZG8=</X509Certificate></X509Data></KeyInfo>"
           "</Signature>";
}

// An authorisation (cStat 100) or, without protocol number and digest, a
// rejection of the note.
inline QByteArray protocolo(const char* Chave, const QByteArray& CStat = "100")
{
    // One flag settles both the optional elements and the reason text. Every status but 100 gets
    // the duplicate text, which suits 539; another rejection code would carry a reason that does
    // not match it.
    const bool autorizada = CStat == "100";
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
           "<chNFe>" + QByteArray(Chave) + "</chNFe><dhRecbto>2024-05-10T10:05:00-03:00</dhRecbto>"
           + (autorizada ? "<nProt>135240000012345</nProt><digVal>q1IkWmO7hUkYsiZP5Mh0Pdn2tdw=</digVal>" : "")
           + "<cStat>" + CStat + "</cStat><xMotivo>"
           + (autorizada ? "Autorizado o uso da NF-e" : "Rejeicao: Duplicidade de NF-e") + "</xMotivo>"
           "</infProt></protNFe>";
}

// retConsStatServ_v4.00.xsd; without the optional tMed, dhRetorno and xObs.
inline QByteArray statusServico()
{
    // The root has six child elements, a number the loader test counts; an element added here
    // changes that expectation.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
           "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo>"
           "<cUF>35</cUF><dhRecbto>2024-05-10T10:00:00-03:00</dhRecbto></retConsStatServ>";
}

// retEnviNFe_v4.00.xsd: a lot received (103) or, with the protocol, processed at once (104).
inline QByteArray reciboLote(bool ProcessadoNaHora = false)
{
    // The explicit QByteArray around the first choice is needed: both of its arms are plain
    // literals, and adding one char pointer to another does not compile. The later choice needs
    // none, as the left side is a QByteArray by then.
    return "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
           "<verAplic>SP_NFE_PL009_V4</verAplic>"
           + QByteArray(ProcessadoNaHora ? "<cStat>104</cStat><xMotivo>Lote processado</xMotivo>"
                                         : "<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo>")
           + "<cUF>35</cUF><dhRecbto>2024-05-10T10:04:00-03:00</dhRecbto>"
           + (ProcessadoNaHora ? protocolo(Chave1) : "<infRec><nRec>351000012345678</nRec><tMed>1</tMed></infRec>")
           + "</retEnviNFe>";
}

// retConsReciNFe_v4.00.xsd: a lot of three notes, the second rejected.
inline QByteArray resultadoLote()
{
    // Status 104 speaks for the lot alone; each note has its own in its protocol, here 100, 539
    // and 100. The tests read the protocols by position, so their order counts.
    return "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
           "<verAplic>SP_NFE_PL009_V4</verAplic><nRec>351000012345678</nRec><cStat>104</cStat>"
           "<xMotivo>Lote processado</xMotivo><cUF>35</cUF><dhRecbto>2024-05-10T10:05:00-03:00</dhRecbto>"
           + protocolo(Chave1) + protocolo(Chave2, "539") + protocolo(Chave3) + "</retConsReciNFe>";
}

inline QByteArray eventoCancelamento(const QByteArray& Sequencia)
{
    // The Id is "ID", the event type 110111, the key and a sequence of two digits. The zero is
    // fixed, so Sequencia must be a single digit: "2" ends the Id in "02", while nSeqEvento keeps
    // the plain "2".
    const QByteArray id = "ID110111" + QByteArray(Chave1) + "0" + Sequencia;
    // Request and reply each have an infEvento with fields of the same names. Only the request is
    // signed, over the same id that its infEvento carries.
    return "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"" + id + "\">"
           "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ><chNFe>" + QByteArray(Chave1) + "</chNFe>"
           "<dhEvento>2024-05-11T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
           "<nSeqEvento>" + Sequencia + "</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
           "<descEvento>Cancelamento</descEvento><nProt>135240000012345</nProt>"
           "<xJust>Pedido cancelado pelo cliente</xJust></detEvento></infEvento>" + assinatura(id) + "</evento>"
           "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100</verAplic>"
           "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
           "<chNFe>" + QByteArray(Chave1) + "</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento registrado</xEvento>"
           "<nSeqEvento>" + Sequencia + "</nSeqEvento><dhRegEvento>2024-05-11T09:00:05-03:00</dhRegEvento>"
           "<nProt>135240000099999</nProt></infEvento></retEvento></procEventoNFe>";
}

// retConsSitNFe_v4.00.xsd: the note's protocol and two events, or the status alone.
inline QByteArray situacao(bool SoStatus = false)
{
    // Status 101 reports the cancellation while the protocol inside still says 100: the
    // authorisation stays on record and the events tell what came after.
    return "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
           "<verAplic>SP_NFE_PL009_V4</verAplic>"
           + QByteArray(SoStatus ? "<cStat>217</cStat><xMotivo>Rejeicao: NF-e nao consta na base de dados da SEFAZ</xMotivo>"
                                 : "<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>")
           + "<cUF>35</cUF><dhRecbto>2024-05-12T08:00:00-03:00</dhRecbto><chNFe>" + QByteArray(Chave1) + "</chNFe>"
           + (SoStatus ? QByteArray() : protocolo(Chave1) + eventoCancelamento("1") + eventoCancelamento("2"))
           + "</retConsSitNFe>";
}

// retEnvEPEC_v1.00.xsd: an EPEC registered (128, 136), with two keys the
// national environment still holds and, when asked, an empty one.
inline QByteArray respostaEpec(bool ChavePendenteVazia = false)
{
    // The outer status 128 is that of the lot, the inner 136 that of the event. The empty key goes
    // last, so the two real ones keep positions 0 and 1.
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>42</idLote>"
           "<tpAmb>2</tpAmb><verAplic>AN_1.0.0</verAplic><cOrgao>91</cOrgao><cStat>128</cStat>"
           "<xMotivo>Lote de Evento Processado</xMotivo><retEvento versao=\"1.00\"><infEvento>"
           "<tpAmb>2</tpAmb><verAplic>AN_1.0.0</verAplic><cOrgao>91</cOrgao><cStat>136</cStat>"
           "<xMotivo>Evento registrado, mas nao vinculado a NF-e</xMotivo><chNFe>" + QByteArray(Chave1) + "</chNFe>"
           "<tpEvento>110140</tpEvento><xEvento>EPEC registrado</xEvento><nSeqEvento>1</nSeqEvento>"
           "<cOrgaoAutor>35</cOrgaoAutor><dhRegEvento>2024-05-10T10:06:00-03:00</dhRegEvento>"
           "<nProt>891240000000123</nProt><chNFePend>" + QByteArray(Chave2) + "</chNFePend>"
           "<chNFePend>" + QByteArray(Chave3) + "</chNFePend>"
           + (ChavePendenteVazia ? "<chNFePend></chNFePend>" : "") + "</infEvento></retEvento></retEnvEvento>";
}

// retInutNFe_v4.00.xsd: numbers 10 to 12 of series 1 voided, signed.
inline QByteArray inutilizacao()
{
    // The Id joins state 35, the CNPJ, model 55, series 001 and both numbers padded to nine
    // digits, 000000010 and 000000012. It repeats the fields below it and is written again as the
    // signature's reference, so all three places change together.
    return "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
           "<infInut Id=\"ID351234567800019555001000000010000000012\"><tpAmb>2</tpAmb>"
           "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo>"
           "<cUF>35</cUF><ano>24</ano><CNPJ>12345678000195</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni>"
           "<nNFFin>12</nNFFin><dhRecbto>2024-05-10T11:00:00-03:00</dhRecbto><nProt>135240000054321</nProt>"
           "</infInut>" + assinatura("ID351234567800019555001000000010000000012") + "</retInutNFe>";
}

}  // namespace respostasExemplo
