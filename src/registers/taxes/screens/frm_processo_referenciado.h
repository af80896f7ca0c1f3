#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/cadastro_processo_referenciado_bo.h"

#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QWidget;

// The referenced processes register of one SPED register kind: "1010"
// judicial actions (number, judicial section, court, nature, decision date
// and a short description of the tax effects) or "1020" administrative
// processes (identification, nature and date). "Manutenção" includes,
// alters and deletes; "Consulta" lists the kind's processes of a period, and
// a double click on one brings it to "Manutenção". A number already
// registered under the kind (letter case and blanks aside) is refused, and a
// process that documents, branches or operation types reference is never
// deleted.
class TfrmProcessoReferenciado : public TFrmBasico {
    Q_OBJECT
public:
    TfrmProcessoReferenciado(QWidget* Dono, const QString& NumReg);
    ~TfrmProcessoReferenciado() override;

    // Opens the register of the kind over Dono and waits until it is closed
    // (the branch register's "+").
    static void Executar(QWidget* Dono, const QString& NumReg);

    QTabWidget* pgcPaginas;
    QWidget* tsManutencao;
    QWidget* tsConsulta;
    QLineEdit* edtNumProc;
    QLabel* lblContNumProc;
    // Section, court and description: the judicial actions' alone (null for
    // the administrative processes).
    QLineEdit* edtSecJud = nullptr;
    QLabel* lblContSecJud = nullptr;
    QLineEdit* edtVara = nullptr;
    QLabel* lblContVara = nullptr;
    QComboBox* cmbNatureza;
    QLineEdit* edtData;
    QPlainTextEdit* memDescricao = nullptr;
    QLabel* lblContDescricao = nullptr;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QPushButton* btnFiltrar;
    QTableWidget* grdConsulta;
    QPushButton* btnInclusao;
    QPushButton* btnAlteracao;
    QPushButton* btnExclusao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnSair;
    QPushButton* btnLimpar;
    QStatusBar* stbStatus;

    // "I", "A", "E" or empty at idle.
    const QString& Modo() const { return modo_; }

    void btnInclusaoClick();
    void btnAlteracaoClick();
    void btnExclusaoClick();
    void btnOkClick();
    void btnCancelarClick();
    void btnLimparClick();
    void btnFiltrarClick();
    // The query grid's row copied into "Manutenção".
    void grdConsultaDblClick(int Linha);

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void criarManutencao();
    void criarConsulta();
    void ocioso();
    void limparCampos();
    void habilitarCampos(bool Liga);
    void botoes(bool Inclusao, bool Alteracao, bool Exclusao, bool Ok, bool Limpar, bool Cancelar);
    TCadastroProcessoReferenciadoBO::TCampos campos() const;
    QWidget* controleDe(TCadastroProcessoReferenciadoBO::Campo Campo) const;
    // The check of the field being left with Enter; false when it refuses.
    bool confereAoSair(QWidget* Campo);
    bool confereDataPeriodo(QLineEdit* Edit, bool Inicio);
    bool confereOk();
    void grava();
    void exclui();
    // Runs a step of Ok, the save or the query; a failure is raised again
    // as its text + CR + its class name.
    template <class F>
    void protegido(F&& Passo);

    std::unique_ptr<TCadastroProcessoReferenciadoBO> bo_;
    QString modo_;
    int idEscolhido_ = 0;
};
