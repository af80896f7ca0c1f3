#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TControlesNomeados;
class TRadioGroup;

// Builds the controls of the billing parameters screen: each is named,
// registered among the screen's named controls and, when the parameter
// catalogue has it, captioned as the catalogue says (the captions the
// parameter search walks).
class TMontagemCdPaFa {
public:
    explicit TMontagemCdPaFa(TControlesNomeados& Controles) : controles_(Controles) {}

    // The catalogue's caption of a control ("" when it has none).
    static QString Legenda(const QString& Nome);

    // Names and registers any widget.
    template <class W>
    W* Registrar(W* Widget, const QString& Nome)
    {
        nomear(Widget, Nome);
        return Widget;
    }

    QCheckBox* Caixa(const QString& Nome);
    TRadioGroup* Grupo(const QString& Nome, const QStringList& Itens, int Colunas = 1);
    // A drop-down of fixed options, read by index.
    QComboBox* Opcoes(const QString& Nome, const QStringList& Itens);
    // A field of at most Tamanho characters (0: any), Largura pixels wide
    // (0: as the layout gives).
    QLineEdit* Campo(const QString& Nome, int Tamanho, int Largura = 0);
    // A lookup list (codes and descriptions) or a list of names.
    QComboBox* Lista(const QString& Nome, int Largura = 0);
    QListWidget* ListaMarcavel(const QString& Nome);
    QPushButton* Botao(const QString& Nome, const QString& Texto, int Largura = 0);

    // A label that is enabled and shown while the control it stands for is
    // (the engine only ever switches the control).
    static QLabel* Rotulo(const QString& Texto, QWidget* Controle);
    // The catalogue's label of a field with the field after it.
    QHBoxLayout* Linha(const QString& Nome, QWidget* Campo);

    // Drops the typed characters the field rules refuse for that field
    // (TRegrasCamposFaturamento::AceitaTecla by the field's name); editing
    // keys (Backspace, Enter, arrows) always pass.
    static void FiltrarTeclas(QLineEdit* Campo);
    // Keeps Seguidor (a button, a list, a bevel) enabled and shown while
    // Controle is.
    static void Seguir(QWidget* Seguidor, QWidget* Controle);

private:
    void nomear(QWidget* Widget, const QString& Nome);

    TControlesNomeados& controles_;
};
