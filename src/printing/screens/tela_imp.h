#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TSQLConnection;

// "Você Deseja?": where a text report goes (printer, preview or nowhere),
// asked before every report. It also opens the report's print configuration
// and, in its expandable lower part, saves the printed pages to a text file,
// prints such a file again or prints only some pages. It does not print: the
// answer and the choices are left in ValoresImpressao() for the caller and
// the print set-up routine.
//
//   TTelaImp* tela = TTelaImp::TelaImp();
//   tela->OpcaoMenu = QStringLiteral("PEDIDO51");   // optional
//   if (tela->Executar() == QLatin1String("C")) return;
class TTelaImp : public QDialog {
    Q_OBJECT
public:
    // The one instance of the run, created when missing (the main block
    // creates it at start-up). Conexao: the main window's connection; null
    // uses the business layer's.
    static TTelaImp* TelaImp();
    static void CriarTelaImp(TSQLConnection* Conexao = nullptr);
    static void DestruirTelaImp();

    explicit TTelaImp(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TTelaImp() override;

    // Set by the caller before showing; both cleared when the dialog closes.
    QString OpcaoMenu;
    bool BloqueiaConfiguracao = false;

    // Shows the dialog modally; the answer ("I", "V" or "C").
    QString Executar();

    // Fills the shared page and file values from the controls.
    void PPropriedadesImp();
    // The file check of a save (Salvar) or reprint name in its box; false
    // when the name is refused.
    bool FValidaArquivo(QLineEdit* Caixa, bool Salvar);
    // The file options after the check box Caixa changed.
    void EnabledArq(QCheckBox* Caixa);
    // Leaving a file-name box and leaving the page list.
    void SaiArquivo(QLineEdit* Caixa);
    void SaiPaginas(QWidget* Destino);

    void BtImprimirClick();
    void BtVisualizarClick();
    void BtCancelarClick();
    void BtConfigurarClick();
    void BtArquivoClick();
    void BtProcurarClick(QLineEdit* Caixa);

    bool Expandido() const;
    // True while the dialog waits for a choice.
    bool AbertoParaEscolha() const { return aberto_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    void done(int Resultado) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void FormActivate();
    void responder(const QString& Resposta);
    void definirExpandido(bool Expandir);
    TSQLConnection* conexao() const;

    TSQLConnection* conexao_;
    bool aberto_ = false;
    bool suprimir_ = false;
    int ultimaTecla_ = 0;

    QPushButton* BtImprimir;
    QPushButton* BtConfigurar;
    QPushButton* BtVisualizar;
    QPushButton* BtArquivo;
    QPushButton* BtCancelar;
    QLabel* Imagem;
    QWidget* PnInferior;
    QGroupBox* GbArquivo;
    QCheckBox* CkSalvarArquivo;
    QLineEdit* EdSalvarArquivo;
    QPushButton* BtSalvarArquivo;
    QCheckBox* CkImprimirArquivo;
    QLineEdit* EdImprimirArquivo;
    QPushButton* BtImprimirArquivo;
    QGroupBox* GbPaginas;
    QRadioButton* RbTodas;
    QRadioButton* RbPaginas;
    QLineEdit* EdPaginas;
};
