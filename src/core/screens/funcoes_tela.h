#pragma once

#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The screen half of the utility routines (TFuncoes holds the rest): date
// edits, centring, the mouse wheel of grids and the default printer. Their
// messages are warnings captioned "Alerta" through TMessageUtil.
class TFuncoesTela {
public:
    TFuncoesTela() = delete;

    // Shows the tab page the control sits on directly, so that the focus
    // can land on it; nothing for a control outside a tab page.
    static void MostrarPagina(QWidget* Controle);
    // Completes a date edit ("  /  /    " when blank) and writes it back as
    // dd/mm/yyyy. A blank edit passes with PermiteVazio; an invalid one is
    // cleared. A disabled edit passes. The tab page holding the edit is shown
    // before it takes the focus. "Período inválido." of the completion is
    // not caught.
    static bool ValidarData(QLineEdit* Edit, const QString& Rotulo, bool PermiteVazio, int AnoPivo);
    // Checks a period of two date edits from the side named by Qual ("Ini"
    // or "Fim"); with ConferirOrdem the start side also checks the order.
    static bool ValidarPeriodo(QLineEdit* EditInicio, QLineEdit* EditFim, const QString& RotuloInicio,
                               const QString& RotuloFim, const QString& Qual, int AnoPivo, bool ConferirOrdem);
    // Keeps what is typed into the edit in upper case, within its maximum
    // length (user names and passwords).
    static void ManterMaiusculas(QLineEdit* Edit);
    // Centres a window over the main window, a control over its window.
    static void CentralizarForm(QWidget* Form);
    // A turn of the mouse wheel becomes the arrow key of its direction (down
    // when turned towards the user), sent to the control with the focus;
    // Tratada tells that the wheel itself goes no further.
    static void TratarRodaMouse(QEvent* Evento, bool& Tratada);
    // True when the machine has a default printer. Without one and with
    // Exibir, the user is told what to check. Documento: 0 NF-e, 1 NFC-e,
    // 4 NFS-e.
    static bool VerificarImpressoraPadrao(bool Exibir, int Documento);
    // Presses the button as a click would, only while it is enabled and
    // shown (the function keys of the register screens); true when pressed.
    static bool PressionarSeDisponivel(QPushButton* Botao);
    // A grid the user reads and picks one row of: rows 18 pixels high, no
    // row numbers, the last column stretched, nothing edited in place.
    static void PrepararGradeLeitura(QTableWidget* Grade);
    // Such a grid's rows, as texts by column (a missing text leaves its
    // cell empty; texts past the grid's columns are not shown).
    static void PreencherGradeLeitura(QTableWidget* Grade, const QList<QStringList>& Linhas);
    // The hourglass over the whole application while a screen waits on a
    // service; false puts the previous cursor back.
    static void CursorEspera(bool Sim);
    // Runs what a screen's event does; a failure is shown to the user as a
    // warning with its text and goes no further.
    static void ExecutarAvisandoFalha(const std::function<void()>& Acao);
};

// Screens with grids install one on the application while they are open, so
// that the wheel walks the grid's rows as the arrow keys do.
class TTratadorRodaMouse : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Destino, QEvent* Evento) override;
};
