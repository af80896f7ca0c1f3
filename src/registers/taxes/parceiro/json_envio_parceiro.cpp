/*
 * Turns the request objects into JSON text by hand: small helpers build one member, one object and
 * one escaped string, and each GerarJSON lists its members through them. The profile query calls
 * GerarJSON of the recipient and of each product and embeds the results unchanged, so nested
 * objects come out in the same layout. The text is built from the fields as they are at the call,
 * so they must be filled before it.
 */
#include "registers/taxes/parceiro/json_envio_parceiro.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kFimLinha = QStringLiteral("\r\n");

QString booleano(bool Valor)
{
    return Valor ? QStringLiteral("true") : QStringLiteral("false");
}

// The members, one per line, between braces.
QString objeto(const QStringList& Membros)
{
    return QStringLiteral("{") + kFimLinha + Membros.join(QStringLiteral(",") + kFimLinha) + kFimLinha
           + QStringLiteral("}");
}

// ValorJson must already be JSON, since it is pasted in as it stands: strings go through
// jsonParceiro::Texto first, numbers and booleans come unquoted. The name is not escaped either.
// An origem of 2 gives "origem": 2.
QString membro(const char* Nome, const QString& ValorJson)
{
    return QLatin1Char('"') + QLatin1String(Nome) + QStringLiteral("\": ") + ValorJson;
}

}  // namespace

QString jsonParceiro::Texto(const QString& Valor)
{
    // The string is serialised inside an array of one so that Qt does the escaping: ["abc"] then
    // loses its first and last byte, the brackets, and "abc" is left with its quotes.
    const QByteArray a = QJsonDocument(QJsonArray{Valor}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString TJSONDestinatario::GerarJSON() const
{
    QStringList estados;
    for (const QString& uf : ufs)
        estados << jsonParceiro::Texto(uf.trimmed());
    return objeto({membro("ufs", QStringLiteral("[") + estados.join(QStringLiteral(",")) + QStringLiteral("]")),
                   membro("cfop", jsonParceiro::Texto(cfop)), membro("caracTrib", QString::number(caracTrib)),
                   membro("finalidade", QString::number(finalidade)),
                   membro("simplesNacional", booleano(simplesNacional)), membro("origem", QString::number(origem)),
                   membro("substIcms", booleano(substIcms))});
}

QString TJSONProdutos::GerarJSON() const
{
    return objeto({membro("codigo", jsonParceiro::Texto(codigo)), membro("interno", booleano(interno)),
                   membro("codParceiro", jsonParceiro::Texto(codParceiro)),
                   membro("descricao", jsonParceiro::Texto(descricao)), membro("ncm", jsonParceiro::Texto(ncm))});
}

QString TJSONEnvioPerfilImposto::GerarJSON() const
{
    QStringList lista;
    for (int i = 0; i < produtos.Count(); ++i)
        lista << produtos.GetItem(i).GerarJSON();
    // Without a recipient a default one is written, so the member is still an object, with an
    // empty state list, empty strings, zeros and false values.
    const QString destino = destinatario ? destinatario->GerarJSON() : TJSONDestinatario().GerarJSON();
    return objeto(
        {membro("parceiro", jsonParceiro::Texto(parceiro)), membro("cnpj", jsonParceiro::Texto(cnpj)),
         membro("dataHora", jsonParceiro::Texto(dataHora)), membro("regimeTribut", jsonParceiro::Texto(regimeTribut)),
         membro("uf", jsonParceiro::Texto(uf)), membro("cnae", jsonParceiro::Texto(cnae)),
         membro("regimeEspecial", jsonParceiro::Texto(regimeEspecial)), membro("substIcms", booleano(substIcms)),
         membro("interdependente", booleano(interdependente)), membro("destinatario", destino),
         membro("produtos", QStringLiteral("[") + lista.join(QStringLiteral(",") + kFimLinha) + QStringLiteral("]"))});
}

QString TJSONEnvioPesquisa::GerarJSON() const
{
    return objeto({membro("parceiro", jsonParceiro::Texto(parceiro)), membro("cnpj", jsonParceiro::Texto(cnpj)),
                   membro("dataHora", jsonParceiro::Texto(dataHora)),
                   membro("descricao", jsonParceiro::Texto(descricao.trimmed()))});
}
