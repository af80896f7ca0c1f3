#pragma once

#include "access/cadastro_usuarios/cartao_identificacao.h"
#include "core/screens/frm_basico.h"

#include <functional>

class QPainter;
class QPushButton;
class TNumEdit;

// "Gerar Cartão Identificação": gives a user a new random identification
// code and shows the card, a Code 128 barcode of the code and the login, in
// a print preview from which it is printed; also keeps the card's page size
// and margins. The register stores the new code when the user is saved.
class TfrmGeraCartaoIdentificacao : public TFrmBasico {
    Q_OBJECT
public:
    // The dialog's answer when a card was made.
    static constexpr int mrYes = 6;

    explicit TfrmGeraCartaoIdentificacao(QWidget* Pai = nullptr);
    ~TfrmGeraCartaoIdentificacao() override;

    // Shows the dialog for the user; when a card was made, Codigo receives
    // its new code (otherwise it is left as it was).
    static void GeraCartao(const QString& Login, int& Codigo, QWidget* Dono = nullptr);

    QWidget* pnlOpcoes;
    QPushButton* btnGerarCodigoCartao;
    QPushButton* btnConfigurarImpressao;
    QPushButton* btnSair;
    QWidget* pnlConfiguracao;
    TNumEdit* edtLargura;
    TNumEdit* edtAltura;
    TNumEdit* edtMargemSup;
    TNumEdit* edtMargemInf;
    TNumEdit* edtMargemEsq;
    TNumEdit* edtMargemDir;
    QPushButton* btnOK;
    QPushButton* btnCancelar;

    QString Login;
    int Codigo = 0;
    // Draws the new codes; the program's random generator when empty.
    std::function<int()> Sorteio;

    void btnGerarCodigoCartaoClick();
    void btnConfigurarImpressaoClick();
    void btnOKClick();
    void btnCancelarClick();
    // The check of one settings field (width, height, then the margins);
    // false after its message, with the value put back to its limit.
    bool ValidaCampo(TNumEdit* Campo);

    // The card on the page: the barcode of the encoded text at the left
    // edge of the printable area, 20 mm high, at the device's resolution.
    static void DesenhaCartao(QPainter& Pintor, double PontosPorMm, const QString& Texto);

protected:
    void showEvent(QShowEvent* Evento) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

private:
    void carregaConfiguracao();
    cartaoIdentificacao::TConfiguracao configuracaoDigitada() const;
};
