#pragma once

#include "core/interface/pesquisa/client_data_set.h"

#include <QDate>
#include <QString>
#include <memory>

class IVisaoLancamentoTrocas;
class TColEntregai;
class TParamtrocas;
class TPermissaousuariotroca;
class TPermissaousuariotrocaDAO;
class TSQLConnection;
class TTroca_cab;

// The mode letters of the exchange screens.
namespace modoTroca {
inline const QString Nenhum;
inline const QString Inclusao = QStringLiteral("I");
inline const QString Alteracao = QStringLiteral("A");
inline const QString Exclusao = QStringLiteral("E");
inline const QString Consulta = QStringLiteral("C");
inline const QString Impressao = QStringLiteral("L");
inline const QString Pesquisa = QStringLiteral("P");
}  // namespace modoTroca

// What every topic of the exchange entry form reads: the view, the shared
// connection, the in-memory data sets behind its grids and lists, the mode,
// the exchange being built or loaded, the settings and the user's
// permissions, and the save's decisions. A topic's own state stays in the
// topic class.
class TContextoLancamentoTrocas {
public:
    TContextoLancamentoTrocas(IVisaoLancamentoTrocas& Visao, TSQLConnection* Conexao);
    ~TContextoLancamentoTrocas();
    TContextoLancamentoTrocas(const TContextoLancamentoTrocas&) = delete;
    TContextoLancamentoTrocas& operator=(const TContextoLancamentoTrocas&) = delete;

    IVisaoLancamentoTrocas& Visao() { return visao_; }
    TSQLConnection* FConexao() const { return conexao_; }

    // The lines of the exchange (fields Id ... GeraCredito), the origin
    // documents found (CODEMPRESA ... CodVendedor) and the items of the
    // current one (Marcador ... Id_Item_Fiscal), the serials and lots of the
    // lines (keyed by the line's IdComp), the grades and units of the
    // product without origin, and every exchange reason (IdMotivo, Motivo).
    // Each is declared with its fields and closed; open it with
    // CreateDataSet (or fill it) when first needed.
    TClientDataSet cdsTrocas;
    TClientDataSet cdsCabec;
    TClientDataSet cdsItens;
    TClientDataSet cdsComplementos;
    TClientDataSet cdsGrades;
    TClientDataSet cdsUnidade;
    TClientDataSet cdsMotivos;

    // --- state every topic reads
    // Key last pressed (13 Enter), set on key down and cleared on key up;
    // the frames act on leaving a field only when it was Enter.
    quint16 FUltimaTecla = 0;
    // The mode letter (modoTroca).
    QString FOperacao;
    QString FUsuario;
    // The user's access level of the form: "1", "2" or "3".
    QString FNivel;
    bool FUsaPafEcf = false;
    bool FTrocaCarregada = false;
    // The exchange date may be changed in this include.
    bool FAlteraData = false;
    // Default period of the origin-document search.
    QDate FDataInicial;
    QDate FDataFinal;
    // The sum of cdsTrocas.Valor.
    double FTotalTroca = 0;
    // Users who authorised lines without origin and released a line sold at
    // a promotional price in this exchange.
    QString FLiberouSemDocOrigem;
    QString FLiberouPrecoPromo;
    // The seller chosen at save.
    QString FVendedor;
    // The save's decisions: give a credit, abate receivables.
    bool FGeraCredito = false;
    bool FGeraAbatimento = false;

    // The exchange being built, or the stored one loaded, with its items.
    TTroca_cab* FTroca() const { return troca_.get(); }
    void DefinirTroca(std::unique_ptr<TTroca_cab> Troca);
    std::unique_ptr<TTroca_cab> TomarTroca();

    // The PARAMTROCAS row (nullptr when the table has none), read again by
    // RelerParamTrocas; the logged user's exchange permissions, read again
    // by RelerPermissao (a record with every permission 0 when the user has
    // no row).
    const TParamtrocas* FParamTrocas() const { return paramTrocas_.get(); }
    void RelerParamTrocas();
    const TPermissaousuariotroca* FPermissao() const { return permissao_.get(); }
    void RelerPermissao();
    TPermissaousuariotrocaDAO& FPermissaoDao();

    // Delivery items redistributed to this exchange; created when first
    // asked, emptied by LimparEntregas.
    TColEntregai& FEntregas();
    bool TemEntregas() const { return static_cast<bool>(entregas_); }
    void LimparEntregas();

    // The number patterns of PARAMTROCAS (MASCARAQUANT, MASCARAVALOR; "####0"
    // and "####0.00" without settings) and the decimals they show: the
    // characters after their first ".".
    QString MascaraQuant() const;
    QString MascaraValor() const;
    int CasasQuant() const;
    int CasasValor() const;

    // The key of a new line's serials and lots: one more than the highest
    // IdComp in cdsTrocas (1 for the first line), so that a line deleted
    // and another added never share one.
    int ProximoIdComp();
    // The text of a product's grade as the exchange lists show it: "0000 -
    // GRADE PADRÃO" for the standard grade, else the code, " - " and the
    // description from the product's grade list; empty when the product is
    // not found.
    QString FDescricaoGrade(const QString& CodProd, const QString& CodGrade);

private:
    void declararCampos();

    IVisaoLancamentoTrocas& visao_;
    TSQLConnection* conexao_;
    std::unique_ptr<TTroca_cab> troca_;
    std::shared_ptr<const TParamtrocas> paramTrocas_;
    std::unique_ptr<TPermissaousuariotroca> permissao_;
    std::unique_ptr<TPermissaousuariotrocaDAO> permissaoDao_;
    std::shared_ptr<TColEntregai> entregas_;
};
