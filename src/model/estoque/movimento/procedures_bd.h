#pragma once

#include <QDateTime>
#include <QString>

class TSQLConnection;

// The one way the business objects move stock: every movement goes through
// the database's stock procedures, which convert it to the product's stock
// unit (or move it onto its base product) and keep MVGERAL and the stock it
// carries; the service only calls them. It also draws the posting numbers
// (G_NUMORD, straight or through PGERANUMORD) and accounting entry numbers
// (G_NLANCCTB).
//
// Every statement runs once, on the shared connection of TConexao unless a
// connection is given, inside whatever transaction the caller holds there;
// nothing here starts, commits, rolls back or retries. A process-wide
// object without state, never freed.
class TProceduresBD {
public:
    static TProceduresBD* getInstancia();
    static TProceduresBD* get() { return getInstancia(); }

    // One movement through PGRAVA_MVGERAL. Operacao "I" adds the quantity to
    // the movement of the same key, "A" replaces it, "E" takes it away (or
    // the whole movement when it is the same quantity); any other letter
    // changes nothing. UnidadeSaida is the unit of the quantity and prices,
    // converted to the stock unit with Converter_Quant_Preco "S";
    // Baixar_Outro_Produto "S" lets the movement fall on the product's base
    // product. The day of Dt_Movimento is kept, not its time. True once the
    // procedure ran; a failure is raised as "Falha ao executar procedure
    // PGrava_MvGeral." + carriage return + the cause (a database failure
    // keeps its codes). On Connection (the shared connection when none).
    bool GravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                      const QString& TipoAgente, const QString& CodigoAgente, const QString& TipoMov,
                      const QString& Documento, const QDateTime& Dt_Movimento, double Quantidade,
                      double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString& Turno,
                      const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                      const QString& Baixar_Outro_Produto, const QString& Operacao,
                      TSQLConnection* Connection = nullptr);

    // The same through PGRAVA_MVGERAL_COM_ID, which also keys the movement
    // by the order item, on Connection (the shared connection when none).
    // TipoMov "17" with Operacao "E" deletes the item's movement outright,
    // whatever the quantity, and a missing one is no failure. Failures read
    // "Falha ao executar procedure PGrava_MvGeral_com_ID." + carriage return
    // + the cause.
    bool GravaMvGeralComId(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                           const QString& TipoAgente, const QString& CodigoAgente, const QString& TipoMov,
                           const QString& Documento, const QDateTime& Dt_Movimento, int Id_Item,
                           double Quantidade, double PrecoCusto, double PrecoVenda, double PrecoEntrada,
                           const QString& Turno, const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                           const QString& Baixar_Outro_Produto, const QString& Operacao,
                           TSQLConnection* Connection = nullptr);

    // The next posting number; each call uses one up. Raises "Ocorreu o
    // seguinte erro ao tentar obter o numord :" + carriage return + the cause.
    int GerarNumOrd();
    // The same number drawn through the database's procedure PGERANUMORD,
    // on Connection (the shared connection when none); failures read as
    // GerarNumOrd's.
    int GerarNumOrdProcedimento(TSQLConnection* Connection = nullptr);
    // The next accounting entry number, likewise ("... obter o NLANCCTB :").
    int GerarNLancCtb();

private:
    TProceduresBD() = default;
};
