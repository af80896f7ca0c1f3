#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Ajuste de tipo de venda desativado": where the customers and the current
// special prices of a sale type being deactivated go. The user picks, by
// code or in the lists, one of the offered types for each, or leaves the
// customers' empty to only unlink them; a type for the special prices is
// required while any is linked. Its Ok keeps the two codes; closing it by
// its box keeps none.
class TFAjusteTipoVenda : public QDialog {
    Q_OBJECT
public:
    // Oferecidos: code and description of the types offered; PrecosVinculados:
    // whether special prices are linked to the type.
    TFAjusteTipoVenda(const QList<QPair<QString, QString>>& Oferecidos, bool PrecosVinculados, QWidget* Dono);

    QWidget* pnlInformacao;
    QLabel* lblInformacao;
    QLineEdit* edtCodTVCliente;
    QComboBox* cmbTVCliente;
    QLineEdit* edtCodTVPrecos;
    QComboBox* cmbTVPrecos;
    QPushButton* btnOkAlteracao;

    // The codes chosen once the dialog was accepted (empty: none).
    QString CodigoClientes() const;
    QString CodigoPrecos() const;

    // A code edit's check: a code among the offered types sets its list and
    // moves the focus on; any other is told and emptied. True when passed.
    bool FValidaTVCliente();
    bool FValidaTVPrecos();
    void btnOkAlteracaoClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool valida(QLineEdit* Edit, QComboBox* Lista, QWidget* Seguinte);
    void digitado(QLineEdit* Edit, QComboBox* Lista);

    QList<QPair<QString, QString>> oferecidos_;
    bool precosVinculados_;
};
