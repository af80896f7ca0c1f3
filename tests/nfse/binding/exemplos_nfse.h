/*
 * Builds the XML that the binding tests read, by joining fixed text with the few values a test
 * wants to vary. The item builders give fragments without a namespace declaration, and raiz wraps
 * them in a root whose default namespace they inherit, so a fragment used alone is in no
 * namespace. Arguments go into the text as they are, with no escaping, so they must already be
 * valid XML content. The values repeated in ids and signature references come from the same
 * argument, which keeps them in step.
 */
#pragma once

// Answers and lists of NFS-e as the city halls write them, each valid
// against its schema (see the tests that check it).

#include <QByteArray>
#include <QString>

namespace exemplosNFSe {

// Uri is the whole reference, "#" included, and has to name the id of the element signed. The
// default namespace declared here applies to the signature and its children only, so it can sit
// inside an NFS-e without a prefix.
inline QByteArray assinatura(const char* Uri)
{
    // The first literal is wrapped in a QByteArray because Uri is a plain pointer, and C++ cannot
    // add a literal and a pointer.
    return QByteArray("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
                      "<Reference URI=\"")
           + Uri
           + "\"><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
             "<DigestValue>AAAA</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue>"
             "</Signature>";
}

// One version 1 NFS-e of the standard city (prefix-free, default namespace).
inline QByteArray compNfseV1(const QByteArray& Numero, const QByteArray& NumeroRps, const QByteArray& Aliquota,
                             const QByteArray& Extra = {})
{
    // Numero is used three times: for "3" the id is "nfse3", the number is 3 and the signature
    // refers to "#nfse3". Extra goes after "Nfse" as its sibling, the place of a cancellation, and
    // adds nothing when left out. The amounts are fixed: 1000.00 less 6.50 of PIS gives the net
    // 993.50, and the ISS stays 50.00 whatever rate is passed.
    return "<CompNfse><Nfse><InfNfse id=\"nfse" + Numero + "\"><Numero>" + Numero
           + "</Numero><CodigoVerificacao>AB12CD</CodigoVerificacao>"
             "<DataEmissao>2026-12-19T10:15:00</DataEmissao>"
             "<IdentificacaoRps><Numero>"
           + NumeroRps
           + "</Numero><Serie>1</Serie><Tipo>1</Tipo></IdentificacaoRps>"
             "<DataEmissaoRps>2026-12-19</DataEmissaoRps><NaturezaOperacao>50</NaturezaOperacao>"
             "<OptanteSimplesNacional>2</OptanteSimplesNacional><IncentivadorCultural>2</IncentivadorCultural>"
             "<Competencia>2026-12-01T00:00:00</Competencia>"
             "<Servico><Valores><ValorServicos>1000.00</ValorServicos><ValorPis>6.50</ValorPis>"
             "<IssRetido>2</IssRetido><ValorIss>50.00</ValorIss><BaseCalculo>1000.00</BaseCalculo><Aliquota>"
           + Aliquota
           + "</Aliquota><ValorLiquidoNfse>993.50</ValorLiquidoNfse></Valores>"
             "<ItemListaServico>1.07</ItemListaServico><CodigoTributacaoMunicipio>010701</CodigoTributacaoMunicipio>"
             "<Discriminacao>Suporte técnico</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio></Servico>"
             "<PrestadorServico><IdentificacaoPrestador><Cnpj>11222333000181</Cnpj>"
             "<InscricaoMunicipal>12345</InscricaoMunicipal></IdentificacaoPrestador>"
             "<RazaoSocial>Prestadora Ltda</RazaoSocial><Endereco><Endereco>Rua A</Endereco><Numero>10</Numero>"
             "<Bairro>Centro</Bairro><CodigoMunicipio>3106200</CodigoMunicipio><Uf>MG</Uf><Cep>30110000</Cep>"
             "</Endereco></PrestadorServico>"
             "<TomadorServico><IdentificacaoTomador><CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj></IdentificacaoTomador>"
             "<RazaoSocial>Cliente</RazaoSocial></TomadorServico>"
             "<OrgaoGerador><CodigoMunicipio>3106200</CodigoMunicipio><Uf>MG</Uf></OrgaoGerador>"
             "</InfNfse>"
           + assinatura("#nfse" + Numero) + "</Nfse>" + Extra + "</CompNfse>";
}

// For use as the Extra of compNfseV1 or inside "RetCancelamento". The ids derive from Numero, so
// "7" gives "c7" for the confirmation and "p7" for the request, and the signature refers to "#c7".
// Different numbers are needed for ids to stay distinct within one document.
inline QByteArray cancelamentoV1(const QByteArray& Numero)
{
    return "<NfseCancelamento><Confirmacao id=\"c" + Numero + "\"><Pedido><InfPedidoCancelamento id=\"p" + Numero
           + "\"><IdentificacaoNfse><Numero>" + Numero
           + "</Numero><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
             "<CodigoMunicipio>3106200</CodigoMunicipio></IdentificacaoNfse>"
             "<CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
             "<DataHoraCancelamento>2026-12-19T11:00:00</DataHoraCancelamento></Confirmacao>"
           + assinatura("#c" + Numero) + "</NfseCancelamento>";
}

// Wraps the content in one root and declares the encoding, so the bytes can be written to a file
// and parsed as they are. Passing another Namespace moves all the content that has no declaration
// of its own, which is how the tests make a root of the right name in the wrong namespace.
inline QByteArray raiz(const char* Tag, const QByteArray& Conteudo,
                       const char* Namespace = "http://www.abrasf.org.br/nfse.xsd")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + Tag + " xmlns=\"" + Namespace + "\">"
           + Conteudo + "</" + Tag + ">";
}

// Numbers the messages from 1, so mensagens(2) gives E1 with "Erro 1" and "Corrija 1", then E2
// with "Erro 2" and "Corrija 2". Zero gives the list element with no items.
inline QByteArray mensagens(int Quantas)
{
    QByteArray lista = "<ListaMensagemRetorno>";
    for (int i = 1; i <= Quantas; ++i)
        lista += "<MensagemRetorno><Codigo>E" + QByteArray::number(i) + "</Codigo><Mensagem>Erro " + QByteArray::number(i)
                 + "</Mensagem><Correcao>Corrija " + QByteArray::number(i) + "</Correcao></MensagemRetorno>";
    return lista + "</ListaMensagemRetorno>";
}

// One version 2 NFS-e, its declaration wrapped as the standard says.
inline QByteArray compNfseV2(const QByteArray& Numero, const QByteArray& NumeroRps)
{
    // Numero gives the ids "n101" and "d101" for 101, while NumeroRps goes only into the "Rps"
    // inside "InfDeclaracaoPrestacaoServico". The rate appears twice, in "ValoresNfse" and in the
    // values of the service, and the two have to be changed together to agree. Unlike version 1,
    // the attribute is "Id" with a capital and the item carries no signature.
    return "<CompNfse><Nfse versao=\"2.04\"><InfNfse Id=\"n" + Numero + "\"><Numero>" + Numero
           + "</Numero><CodigoVerificacao>XYZ9</CodigoVerificacao><DataEmissao>2026-12-19T10:15:00</DataEmissao>"
             "<ValoresNfse><BaseCalculo>1000.00</BaseCalculo><Aliquota>5.00</Aliquota><ValorIss>50.00</ValorIss>"
             "<ValorLiquidoNfse>1000.00</ValorLiquidoNfse></ValoresNfse>"
             "<PrestadorServico><RazaoSocial>Prestadora Ltda</RazaoSocial><Endereco><Endereco>Rua A</Endereco>"
             "<Numero>10</Numero><Bairro>Centro</Bairro><CodigoMunicipio>3106200</CodigoMunicipio><Uf>MG</Uf>"
             "<Cep>30110000</Cep></Endereco></PrestadorServico>"
             "<OrgaoGerador><CodigoMunicipio>3106200</CodigoMunicipio><Uf>MG</Uf></OrgaoGerador>"
             "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico Id=\"d"
           + Numero
           + "\"><Rps><IdentificacaoRps><Numero>" + NumeroRps
           + "</Numero><Serie>1</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissao>2026-12-19</DataEmissao>"
             "<Status>1</Status></Rps><Competencia>2026-12-19</Competencia>"
             "<Servico><Valores><ValorServicos>1000.00</ValorServicos><Aliquota>5.00</Aliquota></Valores>"
             "<IssRetido>2</IssRetido><ItemListaServico>01.07</ItemListaServico>"
             "<CodigoTributacaoMunicipio>010701</CodigoTributacaoMunicipio><Discriminacao>Suporte</Discriminacao>"
             "<CodigoMunicipio>3106200</CodigoMunicipio><CodigoPais>1058</CodigoPais>"
             "<ExigibilidadeISS>1</ExigibilidadeISS></Servico>"
             "<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
             "</Prestador><OptanteSimplesNacional>2</OptanteSimplesNacional><IncentivoFiscal>2</IncentivoFiscal>"
             "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
}

}  // namespace exemplosNFSe
