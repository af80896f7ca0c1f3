#include "model/estoque/movimento/procedures_bd.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "model/produto/falha_produto.h"

#include <exception>

namespace {

// The movement's key and values, bound by the names both procedures and the
// direct delete share.
struct Movimento {
    const QString& CodEmpresa;
    const QString& CodProd;
    const QString& CodGrade;
    const QString& TipoAgente;
    const QString& CodigoAgente;
    const QString& TipoMov;
    const QString& Documento;
    const QDateTime& Dt_Movimento;
};

const char* const kParametrosProcedure =
    "(:pCodEmpresa, :pCodProd, :pCodGrade, :pDt_Movimento, :pTipoAgente, :pCodigoAgente, :pTipoMov, :pDocumento, "
    ":pQuantidade, :pPrecoCusto, :pPrecoVenda, :pPrecoEntrada, :pTurno, :pUnidadeSaida, :pConverter_Quant_Preco, "
    ":pBaixar_Outro_Produto, :pOperacao";

void vincularChave(TSQLQuery& q, const Movimento& m)
{
    q.ParamByName(QStringLiteral("pCodEmpresa")).SetAsString(m.CodEmpresa);
    q.ParamByName(QStringLiteral("pCodProd")).SetAsString(m.CodProd);
    q.ParamByName(QStringLiteral("pCodGrade")).SetAsString(m.CodGrade);
    // The movement is kept by its day: the time of day never reaches the key.
    const QTime meiaNoite(0, 0);
    q.ParamByName(QStringLiteral("pDt_Movimento"))
        .SetAsDateTime(m.Dt_Movimento.time() == meiaNoite ? m.Dt_Movimento : QDateTime(m.Dt_Movimento.date(), meiaNoite));
    q.ParamByName(QStringLiteral("pTipoAgente")).SetAsString(m.TipoAgente);
    q.ParamByName(QStringLiteral("pCodigoAgente")).SetAsString(m.CodigoAgente);
    q.ParamByName(QStringLiteral("pTipoMov")).SetAsString(m.TipoMov);
    q.ParamByName(QStringLiteral("pDocumento")).SetAsString(m.Documento);
}

void vincularValores(TSQLQuery& q, double Quantidade, double PrecoCusto, double PrecoVenda, double PrecoEntrada,
                     const QString& Turno, const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                     const QString& Baixar_Outro_Produto, const QString& Operacao)
{
    q.ParamByName(QStringLiteral("pQuantidade")).SetAsFloat(Quantidade);
    q.ParamByName(QStringLiteral("pPrecoCusto")).SetAsFloat(PrecoCusto);
    q.ParamByName(QStringLiteral("pPrecoVenda")).SetAsFloat(PrecoVenda);
    q.ParamByName(QStringLiteral("pPrecoEntrada")).SetAsFloat(PrecoEntrada);
    q.ParamByName(QStringLiteral("pTurno")).SetAsString(Turno);
    q.ParamByName(QStringLiteral("pUnidadeSaida")).SetAsString(UnidadeSaida);
    q.ParamByName(QStringLiteral("pConverter_Quant_Preco")).SetAsString(Converter_Quant_Preco);
    q.ParamByName(QStringLiteral("pBaixar_Outro_Produto")).SetAsString(Baixar_Outro_Produto);
    q.ParamByName(QStringLiteral("pOperacao")).SetAsString(Operacao);
}

TSQLConnection* conexaoCompartilhada()
{
    return TConexao::getInstancia()->GetConexao();
}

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
        TSQLQuery q(Connection ? Connection : conexaoCompartilhada());
        q.SQL() << QStringLiteral("Execute procedure PGRAVA_MVGERAL") + QLatin1String(kParametrosProcedure)
                       + QLatin1Char(')');
        vincularChave(q, {CodEmpresa, CodProd, CodGrade, TipoAgente, CodigoAgente, TipoMov, Documento, Dt_Movimento});
        vincularValores(q, Quantidade, PrecoCusto, PrecoVenda, PrecoEntrada, Turno, UnidadeSaida,
                        Converter_Quant_Preco, Baixar_Outro_Produto, Operacao);
        q.ExecSQL();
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
        TSQLQuery q(Connection ? Connection : conexaoCompartilhada());
        const bool excluirDireto = TipoMov == QLatin1String("17") && Operacao == QLatin1String("E");
        if (excluirDireto) {
            q.SQL() << QStringLiteral("DELETE FROM MvGeral WHERE CodEmpresa = :pCodEmpresa AND CodProd = :pCodProd "
                                      "AND CodGrade = :pCodGrade AND Dt_Movimento = :pDt_Movimento "
                                      "AND TipoAgente = :pTipoAgente AND CodigoAgente = :pCodigoAgente "
                                      "AND TipoMov = :pTipoMov AND Documento = :pDocumento AND Id_Item = :pID_Item");
        } else {
            q.SQL() << QStringLiteral("Execute procedure PGRAVA_MVGERAL_COM_ID") + QLatin1String(kParametrosProcedure)
                           + QStringLiteral(", :pID_Item)");
            vincularValores(q, Quantidade, PrecoCusto, PrecoVenda, PrecoEntrada, Turno, UnidadeSaida,
                            Converter_Quant_Preco, Baixar_Outro_Produto, Operacao);
        }
        vincularChave(q, {CodEmpresa, CodProd, CodGrade, TipoAgente, CodigoAgente, TipoMov, Documento, Dt_Movimento});
        q.ParamByName(QStringLiteral("pID_Item")).SetAsInteger(Id_Item);
        q.ExecSQL();
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Falha ao executar procedure PGrava_MvGeral_com_ID.\r"), e);
    }
    return true;
}

int TProceduresBD::GerarNumOrd()
{
    return gerar("G_NUMORD", "numord");
}

int TProceduresBD::GerarNumOrdProcedimento(TSQLConnection* Connection)
{
    try {
        TSQLQuery q(Connection ? Connection : conexaoCompartilhada());
        q.SQL() << QStringLiteral("EXECUTE PROCEDURE PGERANUMORD");
        q.Open();
        return q.FieldByName(QStringLiteral("NUM")).AsInteger();
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Ocorreu o seguinte erro ao tentar obter o numord :\r"), e);
    }
}

int TProceduresBD::GerarNLancCtb()
{
    return gerar("G_NLANCCTB", "NLANCCTB");
}
