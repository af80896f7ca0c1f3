// The reads of the volume labels and the order printing.

#include "invoicing/entryform/labels/consultas_etiquetas_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"

#include <QVariantHash>

namespace digEmNf {

QList<QPair<QString, QString>> ModelosEtiquetaNF(TSQLConnection* Conexao)
{
    QList<QPair<QString, QString>> modelos;
    const QList<QVariantHash> linhas = db::TodasLinhas(
        Conexao, QStringLiteral("SELECT CODETIQ, NOME FROM CONFIGETIQUETA WHERE TABELA = 'N' ORDER BY NOME"));
    for (const QVariantHash& l : linhas)
        modelos.append({db::TextoDaLinha(l, QStringLiteral("CODETIQ")), db::TextoDaLinha(l, QStringLiteral("NOME"))});
    return modelos;
}

std::optional<TModeloEtiquetaNF> ModeloEtiquetaNF(TSQLConnection* Conexao, const QString& Codigo)
{
    // The statement's two lines: the filter by code, or the order by name.
    QString sql = QStringLiteral("SELECT CODETIQ, NOME, COMANDO FROM CONFIGETIQUETA WHERE TABELA = 'N'\n");
    db::ValoresSql valores;
    // The code is bound to a LIKE, so % and _ in it act as wildcards and a code without them must
    // match as a whole. This branch has no ORDER BY: if several models match, the database decides
    // which comes first.
    if (!Codigo.isEmpty()) {
        sql += QStringLiteral("AND CODETIQ LIKE :PCODETIQ");
        valores.append({QStringLiteral("PCODETIQ"), Codigo});
    } else {
        sql += QStringLiteral("ORDER BY NOME");
    }
    const QVariantHash l = db::PrimeiraLinha(Conexao, sql, valores);
    // An empty hash stands for no row found.
    if (l.isEmpty())
        return std::nullopt;
    return TModeloEtiquetaNF{db::TextoDaLinha(l, QStringLiteral("CODETIQ")), db::TextoDaLinha(l, QStringLiteral("NOME")),
                             db::TextoDaLinha(l, QStringLiteral("COMANDO"))};
}

TConsultaModeloEtiqueta::TResultado CamposEtiquetaPadrao(TSQLConnection* Conexao)
{
    // The text stops before any WHERE because Executar appends its own. Going through the same
    // call as the custom models gives PMontaColunasModelo one result type for both layouts.
    return TConsultaModeloEtiqueta::Executar(
        Conexao, QStringLiteral("SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, NFSAIDC.QTDVOLUMES FROM NFSAIDC"),
        {}, {}, true);
}

TEnderecoEtiqueta EnderecoEtiqueta(TSQLConnection* Conexao, const QString& CodCliente)
{
    // The LEFT JOIN still finds a customer whose CODCIDADE has no row in CIDADES.
    const QVariantHash l = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT C.NOME, C.ENDERECO, C.BAIRRO, C.ESTADO, CI.CIDADE FROM CLIENTE C\n"
                       "LEFT JOIN CIDADES CI ON CI.CODCIDADE = C.CODCIDADE WHERE C.CODCLIENTE = :PCODCLIENTE"),
        {{QStringLiteral("PCODCLIENTE"), CodCliente}});
    if (l.isEmpty())
        return {};
    // The values follow the field order of TEnderecoEtiqueta, city before state, not the order of
    // the SELECT.
    return {db::TextoDaLinha(l, QStringLiteral("NOME")), db::TextoDaLinha(l, QStringLiteral("ENDERECO")),
            db::TextoDaLinha(l, QStringLiteral("BAIRRO")), db::TextoDaLinha(l, QStringLiteral("CIDADE")),
            db::TextoDaLinha(l, QStringLiteral("ESTADO"))};
}

std::optional<int> CopiasImpressaoPedido(TSQLConnection* Conexao)
{
    const QVariantHash tabula =
        db::PrimeiraLinha(Conexao, QStringLiteral("SELECT TAMANHO FROM TABULAPD WHERE NOME = 'Numero de Copias'"));
    // No row gives nullopt, so the caller can tell a missing setting from a stored number.
    if (tabula.isEmpty())
        return std::nullopt;
    return db::InteiroDaLinha(tabula, QStringLiteral("TAMANHO"));
}

}  // namespace digEmNf
