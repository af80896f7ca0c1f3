#pragma once

#include "core/interface/pesquisa/client_data_set.h"
#include "sales/exchanges/dialogos_trocas.h"

#include <QChar>
#include <QString>
#include <memory>

class IVisaoDetalheTroca;
class TParamtrocas;
class TSQLConnection;

// "Detalhe da Troca": one exchanged item completed while an exchange is
// built: the quantity (never above what is still available), the reason,
// the justification, the unit credit (changed away from the selling price
// only with the setting and the permission, or a release) and, for items
// under serial or lot control, which serials or how much of each lot come
// back. The form's slots are short calls of the methods named after them;
// the entries (IniciarDetalhe, IniciarComplementos, IniciarMotivo) prepare
// the dialog for each way the exchange entry opens it. Reads run on the
// shared connection given, without a transaction of their own.
class TDetalheTroca {
public:
    // Key codes the dialog tells apart.
    enum : int { VK_BACK = 8, VK_RETURN = 13, VK_DECIMAL = 110 };

    TDetalheTroca(IVisaoDetalheTroca& Visao, TSQLConnection* Conexao);
    ~TDetalheTroca();
    TDetalheTroca(const TDetalheTroca&) = delete;
    TDetalheTroca& operator=(const TDetalheTroca&) = delete;

    // The serials (Marcador "S"/"N", NumSerie) and lots (Codlote,
    // Qtdevendida, Qtdetroca) of the item, and every reason (IdMotivo,
    // Motivo) in the order of the list.
    TClientDataSet cdsSeries;
    TClientDataSet cdsLotes;
    TClientDataSet cdsMotivos;

    // --- creation and the three entries
    void FormCreate();
    // An item without serial or lot control.
    void IniciarDetalhe(const IDetalheTroca::TDetalhe& Detalhe, const QString& TipoPedido, double QtdeDisponivel,
                        double ValorUnitario, const QString& CodProd);
    // An item with serial or lot control: true when a list could be loaded
    // and the dialog is to be shown.
    bool IniciarComplementos(const IDetalheTroca::TDetalhe& Detalhe,
                             const IDetalheTroca::TOrigemComplementos& Origem);
    // Only the reason and the justification.
    void IniciarMotivo(const QString& CodMotivo, const QString& CodProd, double ValorUnitario, double Quantidade,
                       const QString& Justificativa);
    // What the dialog confirmed: the quantity, credit, reason, its
    // description, the releasing user and the justification.
    IDetalheTroca::TDetalhe Resultado() const;
    // The list built on OK (the lots when the lot tab is shown); the caller
    // owns it.
    IDetalheTroca::TComplementos TomarComplementos();

    // --- keys
    void FormKeyDown(int Tecla) { FUltimaTecla = Tecla; }
    void FormKeyUp() { FUltimaTecla = 0; }
    int UltimaTecla() const { return FUltimaTecla; }

    // --- buttons
    void btnOkClick();
    void btnLimparClick();
    void btnSairClick();
    void BtIncluiMotivoClick();
    void btnCasasDecimaisClick();

    // --- fields
    void edtQtdeTrocaExit();
    void edtCodMotivoChange();
    void edtCodMotivoExit();
    // Whether the key typed in the reason field passes.
    bool edtCodMotivoKeyPress(QChar Tecla) const;
    void cmbMotivosClick();
    void cmbMotivosEnter();
    void cmbMotivosExit();
    void cmbMotivosDropDown();
    void edtJustificativaChange();
    void edtJustificativaExit();
    void edtVlrCreditoExit();
    bool edtVlrCreditoKeyPress(QChar Tecla) const;
    // The characters of a justification that count against its limit
    // (line breaks do not), and the limit.
    static int CaracteresJustificativa(const QString& Texto);
    static constexpr int kLimiteJustificativa = 250;

    // --- serials
    void grdSeriesDblClick();
    void chkTodasSeriesClick();

    // --- lots: the typed text of the current row's Qtdetroca; the column
    // of the lot grid entered and left (0 Codlote, 1 Qtdevendida, 2
    // Qtdetroca); the grid left.
    void cdsLotesQtdetrocaSetText(const QString& Texto);
    void grdLotesColEnter(int Coluna);
    void grdLotesColExit(int Coluna);
    void grdLotesExit();

    bool PossuiComplemento() const { return FPossuiComplemento; }
    QString UsuarioLiberacao() const { return FUsuarioLiberacao; }

private:
    bool ValidaQuantidade();
    bool ValidaMotivo();
    bool ValidaValorCredito();
    bool LiberaAlteracaoCredito();
    bool ConfereSeries();
    bool ConfereLotes();
    bool ValidaQuantidadeLote();
    void CarregaSeries(const IDetalheTroca::TOrigemComplementos& Origem);
    void CarregaLotes(const IDetalheTroca::TOrigemComplementos& Origem);
    std::unique_ptr<TColTroca_item_complemento_serie> RetornaSeries();
    std::unique_ptr<TColTroca_item_complemento_lote> RetornaLotes();

    void declararCampos();
    void carregaMotivos();
    void mostraQuantidades(double Quantidade, double QtdeDisponivel);
    void mostraValores(bool QuatroCasas, double ValorUnitario, double ValorCredito);
    void mostraJustificativa(const QString& Justificativa);
    void preselecionaMotivo(const QString& CodMotivo);
    void selecionaMotivoInicial();
    void defineMarcaTodas(bool Marcada);
    QString mascaraQuant() const;
    QString mascaraValor() const;
    double valorCampo(const QString& Controle) const;
    QString textoQuant(double Valor) const;
    bool temPermissaoCredito(const QString& Usuario) const;

    IVisaoDetalheTroca& v_;
    TSQLConnection* conexao_;

    int FUltimaTecla = 0;
    double FQtdeDisponivel = 0;
    QString FCodProd;
    QString FFracionado;
    std::unique_ptr<TParamtrocas> FParamTrocas;
    int FIdMotivo = -1;
    int FCasasQtde = 0;
    int FCasasValor = 0;
    bool FPossuiComplemento = false;
    QString FUsuarioLiberacao;
    std::unique_ptr<TColTroca_item_complemento_serie> seriesEscolhidas_;
    std::unique_ptr<TColTroca_item_complemento_lote> lotesEscolhidos_;

    // The complement tabs shown (neither: the panel is hidden).
    bool abaSeries_ = false;
    bool abaLotes_ = false;
    // Set while the engine ticks or unticks the all-serials box itself.
    bool marcandoTodas_ = false;
    // Qtdetroca of the current lot row before the last typed change.
    double qtdeLoteAnterior_ = 0;
};
