#pragma once

#include "core/screens/frm_basico.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QToolButton;
class TPerfilimposto_config;

// "Configuração do Perfil de Imposto": switches the taxations by fiscal
// classification and by market segment on or off for the installation,
// orders them when both apply to an item, and decides whether invoices take
// the CSOSN from the profile. Ok saves the settings and both priorities in
// one transaction; Sair and Esc leave them as stored. Closing makes the
// shared parameters read the settings again.
//
// How the tax-profile screen opens it (its "Con&figurar", mode 10):
//
//   TfrmPerfilImpostoConfig::Executar(this);   // modal; true when saved
class TfrmPerfilImpostoConfig : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmPerfilImpostoConfig(QWidget* Pai = nullptr);
    ~TfrmPerfilImpostoConfig() override;

    // Shows the dialog modally and frees it; true when Ok saved.
    static bool Executar(QWidget* Pai = nullptr);

    QGroupBox* grbHabilitar;
    QCheckBox* chkClassificacaoFiscal;
    QCheckBox* chkSegmentoMercado;
    QGroupBox* grbOrdemPrioridade;
    QListWidget* lstOrdemPrioridade;
    QWidget* btnOrdemPrioridade;  // the up and down pair
    QToolButton* btnOrdemPrioridadeUp;
    QToolButton* btnOrdemPrioridadeDown;
    QGroupBox* grbConfiguracoes;
    QCheckBox* chkConsiderarCSOSNPerfilImposto;
    QPushButton* btnInfoCSOSN;
    QPushButton* btnInformativo;
    QPushButton* btnOK;
    QPushButton* btnSair;

    bool Gravado() const { return gravado_; }

    void PCarregaConfiguracao();
    void preencheOrdemPrioridade();
    void PGravaConfiguracao();
    void btnOKClick();
    void chkClassificacaoFiscalClick();
    void chkSegmentoMercadoClick();
    void btnOrdemPrioridadeUpClick();
    void btnOrdemPrioridadeDownClick();
    void btnInformativoClick();
    void btnInfoCSOSNClick();

    bool TeclaEsc(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void done(int Resultado) override;

private:
    void desmarcando(QCheckBox* Caixa, bool Classificacao);
    QStringList ordem() const;
    void mostraOrdem(const QStringList& Ordem, int Selecionada = -1);

    std::unique_ptr<TPerfilimposto_config> config_;
    bool gravado_ = false;
    bool posicionado_ = false;
};
