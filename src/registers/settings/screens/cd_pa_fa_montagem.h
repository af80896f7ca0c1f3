#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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
    // What the screen runs on a user's change, by the control's name; set
    // before the tabs are built.
    struct TLigacoes {
        std::function<void(const QString&)> Mudou;           // a switch, radio group or option list
        std::function<void(const QString&)> CodigoDigitado;  // typing in a code field
        std::function<void(const QString&)> ListaEscolhida;  // a row chosen in a lookup list
        std::function<void(const QString&)> ListaAberta;     // a lookup list dropped down
    };

    explicit TMontagemCdPaFa(TControlesNomeados& Controles) : controles_(Controles) {}

    void DefinirLigacoes(TLigacoes Ligacoes) { ligacoes_ = std::move(Ligacoes); }
    // The user's change of the control (a click, a choice; not what the
    // program sets) reaches Mudou under the control's name.
    void LigarMudanca(QWidget* Controle);
    // Typing in the field reaches CodigoDigitado.
    void LigarCodigo(QLineEdit* Campo);
    // A row chosen reaches ListaEscolhida, dropping the list down ListaAberta
    // (the list built by Lista).
    void LigarLista(QComboBox* Lista);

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
    // The items of a short radio group side by side, in one row.
    static TRadioGroup* EmLinha(TRadioGroup* Grupo);
    // A drop-down of fixed options, read by index.
    QComboBox* Opcoes(const QString& Nome, const QStringList& Itens);
    // A field of at most Tamanho characters (0: any), Largura pixels wide
    // (0: as the layout gives).
    QLineEdit* Campo(const QString& Nome, int Tamanho, int Largura = 0);
    // A lookup list (codes and descriptions) or a list of names. Its text
    // may be set to a value none of its rows holds yet (a code stored before
    // its list is read): it keeps it.
    QComboBox* Lista(const QString& Nome, int Largura = 0);
    QListWidget* ListaMarcavel(const QString& Nome);
    QPushButton* Botao(const QString& Nome, const QString& Texto, int Largura = 0);

    // A label that is enabled and shown while the control it stands for is
    // (the engine only ever switches the control).
    static QLabel* Rotulo(const QString& Texto, QWidget* Controle);
    // Seguidor is shown while Controle is (and, with Habilitacao, enabled
    // while it is): a frame around a control the engine shows and hides.
    static void Seguir(QWidget* Seguidor, QWidget* Controle, bool Habilitacao = true);
    // The catalogue's label of a field with the field after it.
    QHBoxLayout* Linha(const QString& Nome, QWidget* Campo);

    // Drops the typed characters the field rules refuse for that field
    // (TRegrasCamposFaturamento::AceitaTecla by the field's name); editing
    // keys (Backspace, Enter, arrows) always pass.
    static void FiltrarTeclas(QLineEdit* Campo);

private:
    void nomear(QWidget* Widget, const QString& Nome);

    TControlesNomeados& controles_;
    TLigacoes ligacoes_;
};
