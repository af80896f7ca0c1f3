#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>

class IItemMenuAcesso;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QToolButton;

// "Menu do Sistema": a small borderless screen over the main window in
// which the user types words and picks a menu option from a list filtered
// as he types. Only options he may open are listed (enabled leaves under
// enabled, visible menus, and the exit option); each row reads
// "caption - path of its menus". Every typed word must occur in the row,
// upper case and accents ignored. The chosen option's click runs after the
// screen has closed. Esc, the close button, losing the focus to another
// program or window and a mouse click outside the screen close it without
// running anything.
class TfMovantaDesktop : public QDialog {
    Q_OBJECT
public:
    explicit TfMovantaDesktop(QWidget* Pai = nullptr);
    ~TfMovantaDesktop() override;

    // Separator of caption and path in NOMECOMPLETO, and how it is shown.
    static inline const char* const SeparadorNome = "<| - |>";
    static inline const char* const TextoPlaceholder = "Pesquisar no sistema...";

    // Fills the list from the menu (Raiz: the menu bar's root), in caption
    // order, and points the search at that menu.
    void CarregarMenu(IItemMenuAcesso* Raiz);
    // Placeholder mode with every row shown, the focus in the search field.
    void IniciarPesquisa();

    // The rows shown, in order, as "caption - path".
    QStringList Linhas() const;
    // The row of the cursor (0-based among the rows shown); -1 with none.
    int LinhaAtual() const;
    bool ModoDigitacao() const { return digitando_; }
    // The option the user chose (the menu item's name); empty when the
    // screen closed without one.
    QString Escolhido() const { return escolhido_; }
    // Closes the screen with the option of the current row chosen (nothing
    // when it has none).
    void ExecutarLinha();

    // Upper case without the accents of À Á Â Ã Ä È É Ê Ë Ì Í Ï Ò Ó Ô Õ Ö
    // Ù Ú Ü Ç (Î and Û are kept).
    static QString SemAcento(const QString& Texto);
    // The parts of a text as the list draws them: the occurrences of the
    // words (in the order typed, each searched after the last occurrence
    // found) in bold (true), the rest normal.
    static QList<QPair<QString, bool>> DesenhaPalavras(const QString& Texto, const QStringList& Palavras);
    // The words typed (empty in placeholder mode).
    QStringList Palavras() const;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void wheelEvent(QWheelEvent* Evento) override;

private:
    void modoPlaceholder();
    void modoDigitacao(const QString& Texto);
    bool teclaNoEdit(QKeyEvent* Evento);
    void aplicaFiltro();
    void moveLinha(int Linha);
    void aoEditar(const QString& Texto);

    QLineEdit* Edit;
    QTableView* dbgMenu;
    QToolButton* SpeedButton1;
    QStandardItemModel* ClientDS;
    QSortFilterProxyModel* filtro_;
    bool digitando_ = false;
    bool mudandoTexto_ = false;
    QString escolhido_;
};
