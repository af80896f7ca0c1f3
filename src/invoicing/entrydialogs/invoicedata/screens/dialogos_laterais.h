#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TMunicipionfse;
class TNotaProdutoRural;
class TSQLConnection;

// The entry form's side dialogs. Each changes the caller's value only on
// confirmation; a refusal is a warning and the dialog stays open.

// "Observação": the document's three observation lines.
class TFObsEmNf : public QDialog {
    Q_OBJECT
public:
    TFObsEmNf(QString& Linha1, QString& Linha2, QString& Linha3, QWidget* Dono = nullptr);
    static void Executar(QString& Linha1, QString& Linha2, QString& Linha3);

    QPlainTextEdit* MObs;
    QLabel* lblTab;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnCancelar;

    void MGravaObs();
    void btnLimparClick();

protected:
    void showEvent(QShowEvent* Evento) override;
    void reject() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QString& l1_;
    QString& l2_;
    QString& l3_;
};

// "Nota Produtor Rural": the producer's note a counter-note refers to.
class TfrmCadProdRural : public QDialog {
    Q_OBJECT
public:
    TfrmCadProdRural(TNotaProdutoRural& Nota, const QString& Estado, QWidget* Dono = nullptr);
    // True on OK, with the note filled.
    static bool InformaNota(TNotaProdutoRural& Nota, const QString& Estado);

    QLineEdit* edtDataEmissao;
    QLineEdit* edtModelo;
    QLineEdit* edtSerie;
    QLineEdit* edtNumero;
    QPushButton* btnOk;
    QPushButton* btnSair;

    bool ValidaDataEmissao();
    bool ValidaModeloNF();
    bool validaNumero();
    bool ValidaSerie();
    void btnOkClick();

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    TNotaProdutoRural& nota_;
    QString estado_;
};

// "Município NFS-e": the city where a service is rendered.
class TfrmMunicipioNFSe : public QDialog {
    Q_OBJECT
public:
    TfrmMunicipioNFSe(TSQLConnection* Conexao, TMunicipionfse& Municipio, QWidget* Dono = nullptr);
    // The object's state and city are shown, else the caller's; true on OK
    // with the object filled.
    static bool InformaMunicipio(TMunicipionfse& Municipio, const QString& Estado, const QString& CodCidade);
    static bool InformaMunicipio(TSQLConnection* Conexao, TMunicipionfse& Municipio, const QString& Estado,
                                 const QString& CodCidade);

    QLineEdit* edtEstado;
    QLineEdit* edtCodCidade;
    QComboBox* cmbMostraCidade;
    QPushButton* btnOk;
    QPushButton* btnSair;
    QPushButton* btnLimpar;

    void Mostra(const QString& Estado, const QString& CodCidade);
    bool ValidaEstado();
    bool ValidaCidade();
    void btnOkClick();
    void btnLimparClick();
    void btnSairClick();

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void carregaCidades();
    void selecionaCidade(const QString& CodCidade);

    TSQLConnection* conexao_;
    TMunicipionfse& municipio_;
    QString estadoCarregado_;
};
