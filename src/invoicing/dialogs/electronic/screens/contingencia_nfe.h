#pragma once

#include "invoicing/dialogs/electronic/contingencia_nfe_bo.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Transmissão NF-e em Contingência": the branch's NF-e issued in EPEC
// contingency and still waiting; the clerk marks them and transmits, or the
// direct mode transmits every one at once and closes.
class TFContingenciaNFE : public QDialog {
    Q_OBJECT
public:
    // Whether the branch has NF-e pending at the authority (the "Status NF-e"
    // button is shown then) and the list of them, opened modally.
    using TNotasPendentes = std::function<bool(bool Modal)>;

    explicit TFContingenciaNFE(TNotasPendentes Pendentes = {}, QWidget* Dono = nullptr);
    ~TFContingenciaNFE() override;

    // 1: the clerk chooses (modal); 2: every pending invoice at once; any
    // other answer opens nothing.
    static void Executar(int Modo, TNotasPendentes Pendentes = {});

    // Transmits every pending invoice without buttons and closes, also when
    // a step failed.
    void TransmissaoDireta();

    QTableWidget* grdNFe;
    QPushButton* btnTransmitir;
    QCheckBox* chkSelecionaTodos;
    QPushButton* BtSair;
    QPushButton* btnStatusNfe;
    QProgressBar* Gauge;
    QLabel* lblTransmissao;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void reject() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void carregaNotas();
    void mostraNotas();
    void habilitaControles(bool Habilitar);
    void verificaPendentes();
    void alternaMarca();
    void marcaTodas(bool Marcar);
    void transmitirClick();
    bool transmiteNotas(bool SoMarcadas);
    void progresso(int Passo);

    TNotasPendentes pendentes_;
    std::unique_ptr<TContingenciaNFeBO> bo_;
    QList<TNotaContingencia> notas_;
    bool direta_ = false;
    bool marcandoTodas_ = false;
};
