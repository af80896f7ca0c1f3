#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;
class ModeloListaGenerica;

// The shared window where checks that find several problems at once show
// them together: as a plain list, as a list of inconsistencies coloured by
// kind (0 information, 1 alert, 2 error), or as a Yes/No confirmation over
// the list. One instance per process, created on first use and freed by
// Destruir; screens work through the class routines:
//
//   TfrmListaGenerica::Limpar();
//   TfrmListaGenerica::Adicionar(codigo, descricao, "Sem CFOP", detalhe, 2);
//   TfrmListaGenerica::Exibir(false, {}, false, false);
class TfrmListaGenerica : public QDialog {
    Q_OBJECT

public:
    struct TLinha {
        QString Codigo;           // 8
        QString Descricao;        // 150
        QString CodDesc;          // Codigo + " - " + Descricao, 160
        int TipoMensagem = 0;     // 0 information, 1 alert, 2 error
        QString Mensagem;         // 100
        QString MensagemDetalhe;  // 500
        QString Grade;            // 60
        int Ordem = 0;            // order of entry
    };

    // Grid columns.
    enum Coluna { colCodigo, colDescricao, colGrade, colMensagem, colDetalhes, colTotal };

    // Adds one finding, unless the same Codigo already has the same message
    // (its first 100 characters) or it is information while "Não exibir"
    // is ticked.
    static void Adicionar(const QString& Codigo, const QString& Descricao, const QString& Mensagem,
                          const QString& MensagemDetalhe, int TipoMensagem, const QString& Grade = {});
    // Shows the window modally when there is something to show.
    static void Exibir(bool SomenteLista, const QString& Titulo = {}, bool OcultarNaoExibir = false,
                       bool Confirmar = false);
    // Sets the window up as a confirmation over the list; the caller then
    // shows frmListaGenerica() modally (Accepted means Yes) and frees it
    // with Destruir.
    static void PrepararConfirmacao(bool Atencao, const QString& Mensagem, bool FocarNao = false,
                                    bool ExibirNaoExibir = true);
    static int Quantidade();
    // Rows that are not information.
    static int QuantidadeErros();
    static void Limpar();
    static void Destruir();

    // The shared window; nullptr before the first use and after Destruir.
    static TfrmListaGenerica* frmListaGenerica();

    // Colours of a cell of the given kind: background and font, selected
    // or not. Invalid colours: the grid's own.
    static QColor CorFundo(int TipoMensagem, bool Selecionada);
    static QColor CorFonte(int TipoMensagem, bool Selecionada);

    // The rows in the grid's current order.
    const QList<TLinha>& Linhas() const;

    // Sorts by a grid column (the "Detalhes" column restores the order of
    // entry).
    void OrdenarPorColuna(int Coluna);
    // Shows the detail of the row when the "Detalhes" column is selected.
    void dbgDadosDblClick();
    // Writes the visible columns to a text file chosen by the user.
    void Exportar();

protected:
    void reject() override;
    void done(int Resultado) override;
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    explicit TfrmListaGenerica(QWidget* Pai);
    ~TfrmListaGenerica() override;

    static TfrmListaGenerica* PrepararForm();
    void btOkClick();
    void atualizarColunaGrade(bool TemGrade);
    bool todasInformacao() const;
    bool algumaGrade() const;

    ModeloListaGenerica* modelo_;
    QTableView* dbgDados_;
    QWidget* pnlTopo_;
    QLabel* imgConfirmacao_;
    QLabel* lblConfirmacao_;
    QWidget* pnlLegenda_;
    QGroupBox* grpLegenda_;
    QCheckBox* chkNaoExibir_;
    QPushButton* btExportar_;
    QPushButton* btOk_;
    QPushButton* btNao_;
    QPushButton* btSair_;
    bool confirmar_ = false;
    bool focarNao_ = false;
};
