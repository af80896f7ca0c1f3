#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"

#include <QString>
#include <functional>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;

// The small modal dialog a register opens to bring in a record of another
// register by its code: "Código :" with the code box, a read-only box below
// showing the record's name in upper case, and O&k / &Cancelar. One dialog
// of each kind lives at a time, shown modally and freed when it closes. The
// dialog of a register names its controls and caption and hands its
// engine's handlers in; each runs with its error shown as a message.
class TDialogoImportacaoCodigo : public TFrmBasico {
    Q_OBJECT
public:
    // What tells one import dialog from another.
    struct TAparencia {
        QString Objeto;      // the dialog's object name
        QString Titulo;      // its caption
        QString Codigo;      // the code box
        QString RotuloNome;  // the caption in front of the name box
        QString Nome;        // the name box
    };
    // The engine's handlers of the dialog's events.
    struct TAcoes {
        std::function<void()> CodigoMudou;      // the code box's text changed
        std::function<void()> CodigoSaiu;       // the focus left the code box
        std::function<void()> OkClicado;        // BtOk clicked
        std::function<void()> CancelarClicado;  // BtCancelar clicked
        std::function<void(int)> TeclaPressionada;
    };

    ~TDialogoImportacaoCodigo() override;

    TControlesNomeados& Controles() { return controles_; }

protected:
    // Aberto: where the dialog of this kind open now is kept; it points at
    // this dialog until the dialog closes or is destroyed.
    TDialogoImportacaoCodigo(const TAparencia& Aparencia, TDialogoImportacaoCodigo*& Aberto, QWidget* Pai);

    // The engine's handlers, once the engine is made.
    void Ligar(TAcoes Acoes);

    // A register's Importar: the dialog open in Aberto (made by Criar when
    // there is none), placed over the main window that holds Dono, shown
    // modally and freed.
    static void ExecutarUnico(TDialogoImportacaoCodigo*& Aberto, QWidget* Dono, const std::function<void()>& Criar);

    bool FormKeyDown(QKeyEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela(const TAparencia& Aparencia);
    void soltar();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);

    TControlesNomeados controles_;
    TAcoes acoes_;
    TDialogoImportacaoCodigo** aberto_;
    QLineEdit* codigo_ = nullptr;
    bool saindo_ = false;
};
