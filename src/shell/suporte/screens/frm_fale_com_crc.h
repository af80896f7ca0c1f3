#pragma once

#include "core/screens/frm_child_basico.h"
#include "shell/suporte/contato_crc.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRadioGroup;

// "Fale com o CRC": the user sends a suggestion, praise or complaint to the
// maker's customer-relationship centre. The message goes as an HTML e-mail,
// through the program's e-mail form, to the address of PARADIV EMAILCRC.
// A failure to send leaves the user's text in place.
class TfrmFaleComCRC : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TfrmFaleComCRC(QWidget* Pai = nullptr);

    // Field checks; each warns and puts the focus on the field at fault.
    bool FValidaNome();
    bool FValidaEmail();
    bool FValidaTelefone();
    // Everything "Enviar" needs, in order; when all pass the name, e-mail
    // and phone are trimmed in their fields.
    bool FValidaContato();
    // Checks and sends; true when the e-mail went.
    bool PEnviaContato();
    // The HTML body of the e-mail.
    QString PMontaMensagem() const;
    void PLimpaCampos();
    void PAtualizaRestantes();
    void BtConfigurarEmailClick();

    static constexpr int kMaximoMensagem = 500;

    QLabel* imgLogoQVD;
    QLineEdit* edtNome;
    QLineEdit* edtEmail;
    QLineEdit* edtTelefone;
    TRadioGroup* rdgTipoContato;
    QPlainTextEdit* memMensagem;
    QLabel* lblRestam;
    QPushButton* BtEnviar;
    QPushButton* BtLimpar;
    QPushButton* BtSair;
    QPushButton* BtConfigurarEmail;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    // The user's fields as a contact.
    TContatoCRC contato() const;
    // True without a refusal; else its warning, with the focus on its field.
    bool aceita(const TContatoCRC::TRecusa& Recusa);
    void PFormataTelefone();
    void PLimitaMensagem();
};
