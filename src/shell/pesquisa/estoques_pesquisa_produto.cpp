#include "shell/pesquisa/estoques_pesquisa_produto.h"

#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "shell/pesquisa/dados_pesquisa_produto.h"

namespace {

// The rows of the statement, its values bound by name.
template <class M>
QList<M> lerLinhas(TSQLConnection* Conexao, const QString& Texto, const QList<QPair<QString, QVariant>>& Parametros)
{
    TSQLQuery q(Conexao);
    q.SQL() << Texto;
    for (const auto& [nome, valor] : Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    const db::TLeitorModelo leitor(db::TMapeamento::De(M::staticMetaObject), q);
    QList<M> r;
    for (; !q.Eof(); q.Next()) {
        M linha;
        leitor.Ler(&linha);
        r << linha;
    }
    return r;
}

}  // namespace

QList<TEstoqueFilialPesquisa> TEstoquesPesquisaProdutoBanco::EstoqueFiliais(TSQLConnection* Conexao, const QString& CodProd,
                                                                            const QString& CodGrade)
{
    return lerLinhas<TEstoqueFilialPesquisa>(
        Conexao,
        QStringLiteral("SELECT COMPPROD.ESTOQUE, FILIAIS.NOMEEMPRESA, COMPPROD.CODEMPRESA, COMPPROD.CODPROD, COMPPROD.CODGRADE "
                       "FROM COMPPROD JOIN FILIAIS ON FILIAIS.CODEMPRESA = COMPPROD.CODEMPRESA "
                       "WHERE COMPPROD.CODPROD = :PCODPROD AND COMPPROD.CODGRADE = :PCODGRADE AND FILIAIS.FILIALATIVA = 'S' "
                       "ORDER BY COMPPROD.CODEMPRESA"),
        {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODGRADE"), CodGrade}});
}

QList<TLotePesquisa> TEstoquesPesquisaProdutoBanco::Lotes(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                          const QString& CodProd)
{
    // A lot nothing was written off from yet has no written-off quantity;
    // it is as open as any other.
    QList<QPair<QString, QVariant>> parametros = {{QStringLiteral("PCODPROD"), CodProd}};
    if (!CodEmpresa.isEmpty())
        parametros.append({QStringLiteral("PCODEMPRESA"), CodEmpresa});
    return lerLinhas<TLotePesquisa>(
        Conexao,
        QStringLiteral("SELECT CODEMPRESA, CODLOTE, DT_FABRICACAO, DT_VALIDADE, "
                       "SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)) AS QUANTIDADE, "
                       "SUM(COALESCE(QTDERESERVADA, 0)) AS QTDERESERVADA, "
                       "SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) - COALESCE(QTDERESERVADA, 0)) AS DISPONIVEL "
                       "FROM LOTES WHERE CODPROD = :PCODPROD AND COALESCE(QUANTIDADE, 0) <> COALESCE(QTDEBAIXADA, 0)")
            + (CodEmpresa.isEmpty() ? QString() : QStringLiteral(" AND CODEMPRESA = :PCODEMPRESA"))
            + QStringLiteral(" GROUP BY CODEMPRESA, CODLOTE, DT_FABRICACAO, DT_VALIDADE ORDER BY CODLOTE, CODEMPRESA"),
        parametros);
}

QList<TQtdCompradaPesquisa> TEstoquesPesquisaProdutoBanco::QuantidadesCompradas(TSQLConnection* Conexao,
                                                                                const QString& CodEmpresa,
                                                                                const QString& CodProd)
{
    return lerLinhas<TQtdCompradaPesquisa>(
        Conexao,
        QStringLiteral(
            "SELECT OCITENS.NUMEROOC, OCITENS.DT_ENTREGA, "
            "SUM(COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, 0)) AS QUANTIDADE "
            "FROM OCITENS JOIN OCCABEC ON OCCABEC.NUMEROOC = OCITENS.NUMEROOC AND OCCABEC.CODEMPRESA = OCITENS.CODEMPRESA "
            "WHERE COALESCE(OCCABEC.FECHADO, 'N') <> 'S' AND OCITENS.CODITEM = :PCODPROD AND OCCABEC.CODEMPRESA = :PCODEMPRESA "
            "AND COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, 0) > 0 "
            "GROUP BY OCITENS.NUMEROOC, OCITENS.DT_ENTREGA ORDER BY OCITENS.NUMEROOC, OCITENS.DT_ENTREGA"),
        {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODEMPRESA"), CodEmpresa}});
}

std::optional<double> TEstoquesPesquisaProdutoBanco::EstoqueSegundaFilial(TSQLConnection* Conexao,
                                                                         const QString& FilialLogada,
                                                                         const QString& CodProd)
{
    QString filial = QStringLiteral("00");
    if (FilialLogada == filial) {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("SELECT FIRST 1 CODEMPRESA FROM FILIAIS WHERE CODEMPRESA <> :PCODEMPRESA ORDER BY CODEMPRESA");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).Value = FilialLogada;
        q.Open();
        if (q.IsEmpty())
            return std::nullopt;
        filial = q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
    }
    return TDadosPesquisaProduto(Conexao).EstoqueFilial(filial, CodProd);
}

namespace estoquesPesquisaProduto {

IEstoquesPesquisaProduto* atual()
{
    static TEstoquesPesquisaProdutoBanco banco;
    return &Registro<IEstoquesPesquisaProduto>::atual(banco);
}

}  // namespace estoquesPesquisaProduto
