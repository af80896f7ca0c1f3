#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class TSQLConnection;

// "Seleção de CST IPI": one IPI tax situation ticked among the register's.
class TfrmSelCstIpi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelCstIpi(const QStringList& Entradas, QWidget* Dono = nullptr);

    // CstIpi is the two-character code ticked when the dialog ends with OK,
    // empty otherwise; with an empty register nothing is shown.
    static void SelecionarCstIpi(TSQLConnection* Conexao, QString& CstIpi);
    static QString SelecionarCstIpi(TSQLConnection* Conexao);

    QListWidget* chkListCstIpi;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    // The last ticked entry, empty when none is.
    QString Marcada() const;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void marcaSomente(int Linha);
};
