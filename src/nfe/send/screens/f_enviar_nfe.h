#pragma once

#include "nfe/send/envio_nfe_bo.h"
#include "nfe/send/status_envio_nfe.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

// The small borderless window of the NF-e send, also the status window of
// the NF-e exchange: the send runs in it once it is on screen, and the
// exchange's waiting loops write their countdowns into it. Esc asks the
// send to stop at its next check point ("Encerrando..."), unless an origin
// text is set.
class TfEnviarNFE : public QDialog, public IStatusEnvioNFe {
    Q_OBJECT
public:
    explicit TfEnviarNFE(QWidget* Pai = nullptr);
    ~TfEnviarNFE() override;

    // Phase 1 (window not showing): keeps the options and the send, shows
    // the window modally and answers its result when the run ends. Phase 2
    // (showing, from the timer): runs the send.
    void ProcessarEnvio(const TOpcoesEnvioNFe& Opcoes, const IJanelaEnvioNFe::TEnvio& Envio,
                        TRetornoEnvioNFe& Resultado);

    void AtualizaMensagem(const QString& Texto) override;
    void ExibeMensagem(const QString& Texto, bool SomenteMensagem) override;
    void PosicionaProgresso(int Posicao, int Maximo) override;
    bool EscPressionado() const override { return esc_; }
    void SetNumNF(const QString& Valor) override { numNF_ = Valor; }
    void SetSerie(const QString& Valor) override { serie_ = Valor; }
    void SetStatus(const QString& Valor) override { status_ = Valor; }
    void SetOrigem(const QString& Valor) override;
    QString GetNumNF() const override { return numNF_; }
    QString GetSerie() const override { return serie_; }
    QString GetStatus() const override { return status_; }

    QLabel* ImgFundo;
    QLabel* LbMensagem;
    QLabel* lblFechar;
    QProgressBar* Progresso;
    QTimer* TimerFProcessar;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void reject() override {}

private:
    void TimerFProcessarTimer();

    TOpcoesEnvioNFe opcoes_;
    IJanelaEnvioNFe::TEnvio envio_;
    TRetornoEnvioNFe resultado_;
    QString numNF_, serie_, status_, origem_;
    bool esc_ = false;
    bool somenteMensagem_ = false;
    bool executando_ = false;
};

// Registers the send form as the status window of the NF-e send.
void registrarTelasNFe();
