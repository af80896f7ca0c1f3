/*
 * Answers the product search's stock, lot and purchase questions by passing each to
 * TConsultasPesquisaProduto, and chooses the object that gives those answers. Callers get that
 * object from atual() and use it through IEstoquesPesquisaProduto. The class keeps no state, so
 * the connection comes in with each call.
 */
#include "shell/pesquisa/estoques_pesquisa_produto.h"

#include "core/db/sql_connection.h"
#include "shell/pesquisa/consultas_pesquisa_produto.h"


QList<TEstoqueFilialPesquisa> TEstoquesPesquisaProdutoBanco::EstoqueFiliais(TSQLConnection* Conexao, const QString& CodProd,
                                                                            const QString& CodGrade)
{
    return TConsultasPesquisaProduto::EstoqueFiliais(Conexao, CodProd, CodGrade);
}

QList<TLotePesquisa> TEstoquesPesquisaProdutoBanco::Lotes(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                          const QString& CodProd)
{
    return TConsultasPesquisaProduto::Lotes(Conexao, CodEmpresa, CodProd);
}

QList<TQtdCompradaPesquisa> TEstoquesPesquisaProdutoBanco::QuantidadesCompradas(TSQLConnection* Conexao,
                                                                                const QString& CodEmpresa,
                                                                                const QString& CodProd)
{
    return TConsultasPesquisaProduto::QuantidadesCompradas(Conexao, CodEmpresa, CodProd);
}

std::optional<double> TEstoquesPesquisaProdutoBanco::EstoqueSegundaFilial(TSQLConnection* Conexao,
                                                                         const QString& FilialLogada,
                                                                         const QString& CodProd)
{
    // Any branch but "00" is compared with "00"; "00" itself needs another branch looked up.
    // Logged in "02", the stock read is that of "00".
    QString filial = QStringLiteral("00");
    if (FilialLogada == filial) {
        const std::optional<QString> outra = TConsultasPesquisaProduto::PrimeiraOutraFilial(Conexao, FilialLogada);
        // With no other branch the result is empty, which the caller can tell apart from a stock
        // of zero.
        if (!outra)
            return std::nullopt;
        filial = *outra;
    }
    return TConsultasPesquisaProduto(Conexao).EstoqueFilial(filial, CodProd);
}

namespace estoquesPesquisaProduto {

IEstoquesPesquisaProduto* atual()
{
    // Created on the first call and kept until the program ends, so callers must not delete it.
    static TEstoquesPesquisaProdutoBanco banco;
    return &Registro<IEstoquesPesquisaProduto>::atual(banco);
}

}  // namespace estoquesPesquisaProduto
