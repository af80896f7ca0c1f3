#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/edicao_icms_empresa.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TColTributIcmsEmpresa;
class TNumEdit;

// "ICMS por Empresa": the ICMS rate, base and fiscal-printer rate, the ST
// mark and the classification of one product in each branch, edited in a
// working grid and handed back to the product register on "&Ok". Opened
// through Editar, which frees it.
class TFCadIcmsProdutoEmpresa : public TFrmBasico {
    Q_OBJECT
public:
    // Shows the screen modally over Dono (the product register) for the
    // list; on "&Ok" the list is rebuilt from the grid (each entry for
    // CodProd), otherwise left as it was. Answers the same list.
    static TColTributIcmsEmpresa& Editar(TColTributIcmsEmpresa& Lista, const QString& CodProd,
                                         QWidget* Dono = nullptr);

    explicit TFCadIcmsProdutoEmpresa(QWidget* Pai = nullptr);

    QLineEdit* CodEmpresa;
    QComboBox* MostraEmpresa;
    TNumEdit* AliqIcms;
    TNumEdit* BaseIcms;
    TNumEdit* AliqIcmsEcf;
    QLineEdit* CodClasFis;
    QComboBox* MostraClassific;
    QCheckBox* CkSubstrb;
    QPushButton* BitBtnInclusao;
    QPushButton* BtExc;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtSair;
    QTableWidget* DBGridIcmsFiliais;

    const TEdicaoIcmsEmpresa& Edicao() const { return edicao_; }

    void BitBtnInclusaoClick();
    void BtExcClick();
    void BtCancelarClick();

    enum { kColCod = 0, kColEmpresa, kColNbm, kColAliq, kColBase, kColEcf, kColST };

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void carregar(const TColTributIcmsEmpresa& Lista);
    void preencherGrade();
    void limparEntrada();
    void avaliaExclusao();
    bool recusa(const std::optional<QString>& Erro, QWidget* Campo);
    TNumEdit* campoDaTaxa(TEdicaoIcmsEmpresa::Campo Campo) const;
    TEdicaoIcmsEmpresa::Campo taxaDoCampo(QWidget* Campo) const;

    TEdicaoIcmsEmpresa edicao_;
};
