#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TNumEdit;
class TSQLConnection;

// "Configurar Impressão": the print configuration of the report that the
// print destination dialog is about to run. It saves a row for this
// workstation or the default row of every workstation (RELATORP), restores
// the shipped defaults (RLPADRAO), or hands the values to the next report
// only (the one-time configuration of ValoresImpressao()).
class TConfigImp : public QDialog {
    Q_OBJECT
public:
    // OpcaoMenu: the option key of the report (TTelaImp::OpcaoMenu);
    // Conexao: the main window's connection (CnMovanta).
    TConfigImp(TSQLConnection* Conexao, const QString& OpcaoMenu, QWidget* Pai = nullptr);
    ~TConfigImp() override;

    // Loads the row of the key: this workstation's, else the default, else
    // the shipped defaults.
    void PCarregaDados();
    // Saves the local or default row (see BtOkClick).
    void PGravaDados();
    // Puts the dialog's values into the one-time configuration.
    void PGravaVetor();
    // Fills the controls from RLPADRAO ("&Restaura Padrão").
    void PRestauraPadrao();
    // The line-count check; false (with the message) below 10 lines.
    bool FValidaLinhasConfigImp();

    void BtOkClick();
    void BtRestauraPadraoClick();

    // The option key in use (after the shared override).
    const QString& OpcaoMenu() const { return opcaoMenu_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void FormActivate();
    QString portaEscolhida() const;
    void escolherRadioCompressao(const QString& Codigo, bool SoListado);
    QString compressaoEscolhida() const;
    static int contagem(const TNumEdit* Campo);

    TSQLConnection* conexao_;
    QString opcaoMenu_;
    QString configLocalCarregada_;
    int ultimaTecla_ = 0;
    bool escListaConsumido_ = false;  // the Esc that closed a list

    QLabel* PnTitulo;
    QComboBox* CbImpressora;
    QComboBox* CbPorta;
    TNumEdit* Linhas;
    TNumEdit* Cabecalho;
    TNumEdit* Rodape;
    QCheckBox* CkNegrito;
    QCheckBox* CkExpandido;
    QCheckBox* CkOitoLinhas;
    QCheckBox* CkImpressaoWindows;
    QCheckBox* CkPaisagem;
    QList<QRadioButton*> RgCompressao;
    QCheckBox* CkSalvaPadrao;
    QCheckBox* CkConfigLocal;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtRestauraPadrao;
};
