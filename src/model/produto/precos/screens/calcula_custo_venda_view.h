#pragma once

#include "core/screens/frm_basico.h"
#include "model/produto/precos/preco_custo_venda_calculado.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TConfiguracaoCalculoManual;
class TNumEdit;

// What the calculation screen asks of other parts of the program.
struct TServicosCalculoCustoVenda {
    // The supplier's name by its code; empty when none.
    std::function<QString(const QString& CodFornecedor)> NomeFornecedor;
    // A supervisor's release, asked before the settings are opened.
    std::function<bool()> AutorizarSupervisor;
    // The settings screen, shown modally.
    std::function<void()> AbrirConfiguracoes;
};

// The cost and sale price calculation of the product the register is
// editing: the user chooses the data sources, calculates, changes the
// components the settings allow (each change recalculates everything) and
// confirms; the register takes the confirmed calculation. The register
// sets CodProd and DescricaoProduto, runs the dialog, takes PrecoCustoVenda
// (nothing when the user never calculated) and frees the dialog.
class TfrmCalculaCustoVenda : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmCalculaCustoVenda(TServicosCalculoCustoVenda Servicos, QWidget* Pai = nullptr);
    ~TfrmCalculaCustoVenda() override;

    QString CodProd;
    QString DescricaoProduto;
    // The calculation shown; the caller may take it.
    std::unique_ptr<TPrecoCustoVendaCalculado> PrecoCustoVenda;

    // Shows the dialog modally; its modal result.
    int Executa();

    QLineEdit* edtCodProduto;
    QLineEdit* edtDescricaoProduto;
    QGroupBox* grpDados;
    QCheckBox* chkUsarDadosUltimaNF;
    QLineEdit* edtNumeroNF;
    QLineEdit* edtCodFornecedor;
    QLineEdit* edtNomeFornecedor;
    QLineEdit* edtDataEntrada;
    QGroupBox* rgpParametros;
    QRadioButton* rbtUltimoCalculo;
    QRadioButton* rbtPadrao;
    QPushButton* btnOkParametros;
    QToolButton* btnConfiguracoes;
    QGroupBox* pnlCusto;
    QGroupBox* pnlVEnda;
    QCheckBox* chkGravaDadosCalculo;
    QCheckBox* chkAtualizPrecoCusto;
    QCheckBox* chkAtualizaPrecoVenda;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

    // The number edit of that name.
    TNumEdit* Edit(const QString& Nome) const;
    // Which member of a value edit's pair the user typed last: 1 the
    // value, 0 the percentage.
    static int Tag(const TNumEdit* Edit);

    bool Alterado() const { return alterado_; }

    void FormShow();
    void HabilitaCampos();
    void ConfiguraUltimaNF();
    void AvisaPrecoCompra();
    void btnConfiguracoesClick();
    void btnOkParametrosClick();
    void MostraValores();
    void LimpaValores();
    void Recalcula();
    void btnOkClick();
    void btnLimparClick();
    void btnSairClick();
    bool PodeDescartar();
    // Writes the edit into the calculation and recalculates (the edit is
    // being left).
    void SaiEdit(TNumEdit* Edit);

    bool TeclaEsc(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    struct Campo;
    static const Campo* camposTela(size_t& Quantidade);
    const Campo* campoDe(const TNumEdit* Edit) const;
    TNumEdit* numero(QWidget* Pai, const char* Nome, bool SomenteLeitura = false);
    void garantirCalculo();

    TServicosCalculoCustoVenda servicos_;
    std::unique_ptr<TConfiguracaoCalculoManual> configuracao_;
    std::vector<TNumEdit*> edits_;
    bool alterado_ = false;
    bool ativado_ = false;
    bool fechando_ = false;
};
