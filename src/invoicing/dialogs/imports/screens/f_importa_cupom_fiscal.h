#pragma once

#include "invoicing/dialogs/imports/importa_cupom_fiscal_bo.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Importa Cupom Fiscal": the clerk picks an ECF coupon, a SAT coupon or an
// NFC-e of a period not yet used, by its keys or by marking it in the list;
// the coupon's key is handed back to the entry form.
class TFImportaCumpomFiscal : public QDialog {
    Q_OBJECT
public:
    explicit TFImportaCumpomFiscal(const QString& CodOperNota, QWidget* Dono = nullptr);
    ~TFImportaCumpomFiscal() override;

    // Shows the dialog modally; the key of the coupon chosen, empty when none was.
    static QString Executar(const QString& CodOperNota);

    QComboBox* cbxTipoVenda;
    QLineEdit* DataInicial;
    QLineEdit* DataFinal;
    QLabel* Label4;
    QLabel* Label1;
    QLineEdit* Caixa;
    QComboBox* cbxSerialSat;
    QLabel* Label2;
    QLineEdit* Cupom;
    QLabel* NaoHaCupons;
    QTableWidget* dbgDocumentos;
    QPushButton* BtOK;
    QPushButton* BtSair;

    const QString& CupomImportacao() const { return cupomImportacao_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TTipoCupomFiscal tipo() const;
    void carregaCupons();
    void preencheGrade();
    void areaFiltro();
    void saiDataInicial();
    void saiDataFinal();
    bool validaCaixa();
    bool validaCupom();
    void marca();
    void confirma();

    std::unique_ptr<TImportaCupomFiscalBO> bo_;
    QString cupomImportacao_;
    bool tratado_ = false;
};
