#pragma once

#include <QObject>
#include <functional>

class IItemMenuAcesso;
class QAbstractButton;
class QWidget;

// The main window's quick search over its menu: Executar opens the search
// screen (TfMovantaDesktop) placed over the owner form, filled from the
// current state of the menu, modally; the option chosen there is clicked
// once the screen is gone. Ctrl+F12 clicks the Control button while the
// owner form (or one of its child windows) is the active window.
class TMovantaDesktop : public QObject {
    Q_OBJECT
public:
    // Dono: the form whose menu is searched; Menu answers that menu's root.
    TMovantaDesktop(QWidget* Dono, std::function<IItemMenuAcesso*()> Menu);
    ~TMovantaDesktop() override;

    int Width = 566;
    int Heigth = 231;
    QAbstractButton* Control = nullptr;
    // Offsets of the screen from the owner form's top left.
    int Topo = 0;
    int Esquerda = 0;

    void Executar();
    // The short-cut: true (handled) for Ctrl+F12 while the owner form is
    // active or no window is; the Control button is then clicked.
    bool AtalhoTeclado(int Tecla, Qt::KeyboardModifiers Modificadores);

    // Where the screen goes (Posicionar), for the owner's current state.
    QRect Posicao() const;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QWidget* dono_;
    std::function<IItemMenuAcesso*()> menu_;
};
