#pragma once

#include "core/screens/frm_basico.h"
#include "sales/tef/inf_tef_dedicado.h"

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TNumEdit;

// "TEF Dedicado": one request of the card library, a typed answer, a menu
// choice, an amount or the supervisor's password. The input controls stand
// outside the visible area and take the keys while the operator reads the
// echo (LbResposta); a password echoes as asterisks. Results: 1 OK, 2
// cancel, 4 back.
class TFInfTefDedicadoECF : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFInfTefDedicadoECF(QWidget* Pai = nullptr);
    ~TFInfTefDedicadoECF() override;

    // Shows the request modally; answers the form's modal result and, with
    // OK, the answer in Resposta.
    int FExecuta(const QString& Titulo, const QString& Texto, int TipoCampo, int Comando, int TamMinimo,
                 int TamMaximo, QString& Resposta);

    void BtOkClick();

    static constexpr int AlturaInicialMemo = 130;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void PModoEntrada(int Comando);
    void crescer(int Pixels);
    void digitado(const QString& Texto);
    void mostraNoMemo(const QString& Texto);
    bool clicaOk(int& Tecla);

    QLabel* LbTitulo;
    QPlainTextEdit* mmoInformacao;
    QFrame* TabControl1;
    QLabel* LbResposta;
    QFrame* PainelControle;
    QLineEdit* EdtResposta;
    TNumEdit* ValorMonetario;
    QPushButton* BtOk;
    QPushButton* BtCanc;
    QPushButton* BtVoltar;
    QPushButton* BtMenuFiscal;
    int alturaMemo_ = AlturaInicialMemo;
    std::optional<TInfTefDedicado> motor_;
};
