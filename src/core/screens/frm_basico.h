#pragma once

#include "core/funcoes/registro.h"

#include <QDialog>

class QKeyEvent;
class TSQLConnection;

// The base of the program's forms: the form sees every key before the
// control that has the focus and hands it to one virtual operation per key,
// so that all screens share the same keyboard: Enter moves to the next
// control, Up to the previous one, Esc closes the form (when PodeFechar
// allows), F1 to F12 are the descendants' to use. The form keeps the code
// of the last key pressed (UltimaTecla, cleared when the key is released and
// on activation), so that a field's check can tell that the field is being
// left with Enter. The form frees itself when closed. A descendant may
// connect the application's signals (QApplication::focusChanged) to its
// slots: the form disconnects them as its destruction starts.
class TFrmBasico : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBasico(QWidget* Pai = nullptr);
    ~TFrmBasico() override;

    // Key codes as the form records them.
    enum : int {
        VK_RETURN = 13,
        VK_ESCAPE = 27,
        VK_UP = 38,
        VK_F1 = 112,
        VK_F12 = 123,
    };

    // The code of the last key pressed on the form; 0 after a release.
    int UltimaTecla = 0;

    // The key operations. Tecla is the key's code; setting it to 0 keeps
    // the key from the control. The answer tells the caller whether to go on.
    virtual bool TeclaF1(int& Tecla);
    virtual bool TeclaF2(int& Tecla);
    virtual bool TeclaF3(int& Tecla);
    virtual bool TeclaF4(int& Tecla);
    virtual bool TeclaF5(int& Tecla);
    virtual bool TeclaF6(int& Tecla);
    virtual bool TeclaF7(int& Tecla);
    virtual bool TeclaF8(int& Tecla);
    virtual bool TeclaF9(int& Tecla);
    virtual bool TeclaF10(int& Tecla);
    virtual bool TeclaF11(int& Tecla);
    virtual bool TeclaF12(int& Tecla);
    virtual bool TeclaEsc(int& Tecla);
    virtual bool TeclaEnter(int& Tecla);
    virtual bool TeclaAcima(int& Tecla);
    // Whether Esc may close the form.
    virtual bool PodeFechar(int& Tecla);
    virtual bool UltimaTeclaEnter();
    virtual bool UltimaTeclaEsc();

    // Closes the form (its child window, when it is one).
    void Fechar();

    // The main window's connection (CnMovanta) that the forms' queries and
    // transactions use; the main window registers it. Without one, the
    // business layer's shared connection.
    struct TConexaoPrincipal {
        using ValorRegistro = TSQLConnection*;
    };
    static TSQLConnection* ConexaoPrincipal();

    // The record of the key code of a key event (Enter 13, Esc 27, Up 38,
    // F1..F12 112..123, letters and digits their character code).
    static int CodigoTecla(const QKeyEvent* Evento);

protected:
    // The key handler: runs before the focused control sees the key.
    // True when the key is kept from the control.
    virtual bool FormKeyDown(QKeyEvent* Evento);
    void FormKeyUp();
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

    // Focus moves along the tab order among the form's own controls.
    void FocaProximo(bool Avancar);
    // True when a list of the focused control is open (combo or lookup).
    bool ListaAberta() const;

private:
    bool recebeTeclas(QObject* Objeto) const;
    bool formCriado_ = false;
};
