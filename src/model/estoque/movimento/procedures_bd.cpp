/*
 * Gives the rest of the program one object for writing stock movements and drawing posting and
 * accounting numbers. A movement call packs its arguments into a TMvgeralDao::TMovimento, picks
 * the connection and lets the DAO run the statement; a number call goes to a generator or to
 * TMovimenDao. Standard exceptions on these paths are caught and passed to produto::Falhar with a
 * text saying which operation failed. The object holds no data, so the calls depend on each other
 * only through the database.
 */
#include "model/estoque/movimento/procedures_bd.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/funcoes_bd.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/produto/comum/falha_produto.h"

#include <exception>

namespace {

// Asked of TConexao at each use and not kept, so a call works with whatever connection TConexao
// holds at that moment.
TSQLConnection* conexaoCompartilhada()
{
    return TConexao::getInstancia()->GetConexao();
}

// Generator is the name in the database, while Nome is only the wording put into the error
// message. Nothing is returned after the catch, so this relies on Falhar always throwing.
int gerar(const char* Generator, const char* Nome)
{
    try {
        return TFuncoesBD::ValorGenerator(conexaoCompartilhada(), QLatin1String(Generator), false);
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Ocorreu o seguinte erro ao tentar obter o %1 :\r").arg(QLatin1String(Nome)), e);
    }
}

}  // namespace

TProceduresBD* TProceduresBD::getInstancia()
{
    // Built on the first call, and C++ guarantees that only one is built even if threads arrive
    // together. Callers get a pointer to a static object and must not delete it.
    static TProceduresBD instancia;
    return &instancia;
}

bool TProceduresBD::GravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                 const QString& TipoAgente, const QString& CodigoAgente, const QString& TipoMov,
                                 const QString& Documento, const QDateTime& Dt_Movimento, double Quantidade,
                                 double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString& Turno,
                                 const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                                 const QString& Baixar_Outro_Produto, const QString& Operacao,
                                 TSQLConnection* Connection)
{
    try {
        // The braces fill TMovimento by position, and most of its fields are strings, so two
        // swapped names would still compile and write to the wrong columns. The struct holds
        // references to this method's arguments, which outlive the call.
        TMvgeralDao::GravaMovimento(Connection ? Connection : conexaoCompartilhada(),
                                    {CodEmpresa, CodProd, CodGrade, TipoAgente, CodigoAgente, TipoMov, Documento,
                                     Dt_Movimento, Quantidade, PrecoCusto, PrecoVenda, PrecoEntrada, Turno,
                                     UnidadeSaida, Converter_Quant_Preco, Baixar_Outro_Produto, Operacao});
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Falha ao executar procedure PGrava_MvGeral.\r"), e);
    }
    return true;
}

bool TProceduresBD::GravaMvGeralComId(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                      const QString& TipoAgente, const QString& CodigoAgente, const QString& TipoMov,
                                      const QString& Documento, const QDateTime& Dt_Movimento, int Id_Item,
                                      double Quantidade, double PrecoCusto, double PrecoVenda, double PrecoEntrada,
                                      const QString& Turno, const QString& UnidadeSaida,
                                      const QString& Converter_Quant_Preco, const QString& Baixar_Outro_Produto,
                                      const QString& Operacao, TSQLConnection* Connection)
{
    try {
        // The item's movement goes on the caller's connection, the delete
        // included, so that it belongs to the caller's transaction.
        TSQLConnection* conexao = Connection ? Connection : conexaoCompartilhada();
        const TMvgeralDao::TMovimento movimento{CodEmpresa,   CodProd,      CodGrade,     TipoAgente,
                                                CodigoAgente, TipoMov,      Documento,    Dt_Movimento,
                                                Quantidade,   PrecoCusto,   PrecoVenda,   PrecoEntrada,
                                                Turno,        UnidadeSaida, Converter_Quant_Preco,
                                                Baixar_Outro_Produto,       Operacao};
        // The procedure's "E" takes a quantity away, so removing 4 from an item's movement of 10
        // would leave 6. For kind "17" the whole row has to go, so this pair of values takes the
        // direct delete; "17" with another operation still goes through the procedure.
        const bool excluirDireto = TipoMov == QLatin1String("17") && Operacao == QLatin1String("E");
        if (excluirDireto)
            TMvgeralDao::ExcluiMovimentoItem(conexao, movimento, Id_Item);
        else
            TMvgeralDao::GravaMovimentoComId(conexao, movimento, Id_Item);
    } catch (const std::exception& e) {
        // The direct delete shares this catch, so its failures also carry the procedure's name.
        produto::Falhar(QStringLiteral("Falha ao executar procedure PGrava_MvGeral_com_ID.\r"), e);
    }
    return true;
}

int TProceduresBD::GerarNumOrd()
{
    // Always draws on the shared connection, even when the caller's other work runs on a different
    // one; GerarNumOrdProcedimento is the variant that accepts a connection.
    return gerar("G_NUMORD", "numord");
}

int TProceduresBD::GerarNumOrdProcedimento(TSQLConnection* Connection)
{
    try {
        return TMovimenDao::GeraNumOrdProcedimento(Connection ? Connection : conexaoCompartilhada());
    } catch (const std::exception& e) {
        // Spelled out here because this path does not go through gerar; the wording matches what
        // gerar builds for "numord", so both ways of drawing the number fail with the same text.
        produto::Falhar(QStringLiteral("Ocorreu o seguinte erro ao tentar obter o numord :\r"), e);
    }
}

int TProceduresBD::GerarNLancCtb()
{
    // The second argument only completes the message, giving "... ao tentar obter o NLANCCTB :"
    // before the cause.
    return gerar("G_NLANCCTB", "NLANCCTB");
}
