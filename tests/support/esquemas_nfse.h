#pragma once

#include "support/dados_publicos.h"
#include "support/xml_teste.h"

// The NFS-e schemas the tests validate against, built at run time from the
// public ABRASF schemas (read where the test data lies, never copied into
// the repository): version 1 brought to the standard city's namespace, with
// a small schema of ours for the standard city's answers that version 1 does
// not declare; version 2 as published. Each schema is compiled once per run.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace esquemasNFSe {

inline constexpr const char* NamespaceLongo = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";
inline constexpr const char* NamespaceCidade = "http://www.abrasf.org.br/nfse.xsd";

// The published ABRASF schemas: MOVANTA_ESQUEMAS_NFSE, or the shared test
// data beside one of the folders above the tests.
inline QString pastaPublicada()
{
    const QString variavel = qEnvironmentVariable("MOVANTA_ESQUEMAS_NFSE");
    if (!variavel.isEmpty())
        return variavel;
    return pastaDadosPublicos(QStringLiteral("nfse/abrasf"), QStringLiteral(MOVANTA_DADOS_TESTE));
}

// The standard city's answers over the version 1 types.
inline const char* esquemaRespostasCidade()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema" targetNamespace="http://www.abrasf.org.br/nfse.xsd"
  xmlns="http://www.abrasf.org.br/nfse.xsd" xmlns:dsig="http://www.w3.org/2000/09/xmldsig#"
  attributeFormDefault="unqualified" elementFormDefault="qualified">
  <xsd:include schemaLocation="nfse_v1.xsd"/>
  <xsd:element name="ListaMensagemRetornoLote">
    <xsd:complexType><xsd:sequence>
      <xsd:element name="MensagemRetorno" type="tcMensagemRetornoLote" maxOccurs="unbounded"/>
    </xsd:sequence></xsd:complexType>
  </xsd:element>
  <xsd:element name="GerarNfseResposta">
    <xsd:complexType><xsd:sequence>
      <xsd:element name="NumeroLote" type="tsNumeroLote" minOccurs="0"/>
      <xsd:element name="DataRecebimento" type="xsd:dateTime" minOccurs="0"/>
      <xsd:element name="Protocolo" type="tsNumeroProtocolo" minOccurs="0"/>
      <xsd:element name="ListaNfse" minOccurs="0">
        <xsd:complexType><xsd:sequence>
          <xsd:element name="CompNfse" type="tcCompNfse" maxOccurs="unbounded"/>
        </xsd:sequence></xsd:complexType>
      </xsd:element>
      <xsd:element ref="ListaMensagemRetorno" minOccurs="0"/>
      <xsd:element ref="ListaMensagemRetornoLote" minOccurs="0"/>
    </xsd:sequence></xsd:complexType>
  </xsd:element>
</xsd:schema>
)";
}

// The schemas the standard city installs beside the program, as its
// requests take them: version 1 in the city's namespace, its Id attributes
// named as the city writes them, a layout version on the batch, and the
// single-batch issue request of ours; "nfse.xsd" and
// "xmldsig-core-schema.xsd" in the folder.
inline void instalaEsquemasCidade(const QString& Pasta)
{
    QDir().mkpath(Pasta);
    const QDir publicada(pastaPublicada());
    QFile v1(publicada.filePath(QStringLiteral("nfse_v1.xsd")));
    v1.open(QIODevice::ReadOnly);
    QByteArray texto = v1.readAll().replace(NamespaceLongo, NamespaceCidade);
    texto.replace("<xsd:attribute name=\"id\" type=\"tsIdTag\"/>", "<xsd:attribute name=\"Id\" type=\"tsIdTag\"/>");
    texto.replace("schemaLocation=\"xmldsig-core-schema20020212.xsd\"", "schemaLocation=\"xmldsig-core-schema.xsd\"");
    const QByteArray lote = "name=\"tcLoteRps\">";
    const qsizetype inicio = texto.indexOf(lote);
    const qsizetype atributo = texto.indexOf("<xsd:attribute name=\"Id\"", inicio);
    texto.insert(atributo, "<xsd:attribute name=\"versao\" type=\"xsd:string\"/>");
    texto.replace("</xsd:schema>",
                  "<xsd:element name=\"GerarNfseEnvio\"><xsd:complexType><xsd:sequence><xsd:element "
                  "name=\"LoteRps\" type=\"tcLoteRps\"/><xsd:element ref=\"dsig:Signature\" minOccurs=\"0\" "
                  "maxOccurs=\"1\"/></xsd:sequence></xsd:complexType></xsd:element></xsd:schema>");
    QFile nfse(QDir(Pasta).filePath(QStringLiteral("nfse.xsd")));
    nfse.open(QIODevice::WriteOnly | QIODevice::Truncate);
    nfse.write(texto);
    QFile::copy(publicada.filePath(QStringLiteral("xmldsig-core-schema20020212.xsd")),
                QDir(Pasta).filePath(QStringLiteral("xmldsig-core-schema.xsd")));
}

// The schemas of the ABRASF 2.04 cities beside the program, as published:
// "nfse.xsd" and the signature schema under both its names.
inline void instalaEsquemasV204(const QString& Pasta)
{
    QDir().mkpath(Pasta);
    const QDir publicada(pastaPublicada());
    QFile::copy(publicada.filePath(QStringLiteral("nfse_v2-04.xsd")), QDir(Pasta).filePath(QStringLiteral("nfse.xsd")));
    for (const char* nome : {"xmldsig-core-schema.xsd", "xmldsig-core-schema20020212.xsd"})
        QFile::copy(publicada.filePath(QStringLiteral("xmldsig-core-schema20020212.xsd")),
                    QDir(Pasta).filePath(QLatin1String(nome)));
}

class TEsquemas {
public:
    static TEsquemas& instancia()
    {
        static TEsquemas esquemas;
        return esquemas;
    }

    // Version 1 in the standard city's namespace, with the city's answers.
    QString cidade() const { return pasta_.filePath(QStringLiteral("respostas_cidade.xsd")); }
    // Version 2 as published.
    QString versao2() const { return QDir(pastaPublicada()).filePath(QStringLiteral("nfse_v2-04.xsd")); }

    // The schema's complaints about the document, empty when it is valid.
    QString erros(const QByteArray& Xml, const QString& Esquema) const { return xmlTeste::errosDeEsquema(Xml, Esquema); }

private:
    TEsquemas()
    {
        const QDir publicada(pastaPublicada());
        QFile v1(publicada.filePath(QStringLiteral("nfse_v1.xsd")));
        v1.open(QIODevice::ReadOnly);
        gravar(QStringLiteral("nfse_v1.xsd"), v1.readAll().replace(NamespaceLongo, NamespaceCidade));
        QFile dsig(publicada.filePath(QStringLiteral("xmldsig-core-schema20020212.xsd")));
        dsig.open(QIODevice::ReadOnly);
        gravar(QStringLiteral("xmldsig-core-schema20020212.xsd"), dsig.readAll());
        gravar(QStringLiteral("respostas_cidade.xsd"), esquemaRespostasCidade());
    }

    void gravar(const QString& Nome, const QByteArray& Conteudo)
    {
        QFile arquivo(pasta_.filePath(Nome));
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(Conteudo);
    }

    QTemporaryDir pasta_;
};

}  // namespace esquemasNFSe
