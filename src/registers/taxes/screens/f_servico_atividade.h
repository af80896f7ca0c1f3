#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/servico_atividade_bo.h"

#include <QList>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

// "Cadastro de serviço X código de atividade": the municipal activity code
// and service-list item of a service product in each municipality. Created
// once by the product register and kept while it lives: the register loads
// it for the product it shows (Carregar), opens it from its button "&Atividade
// NFS-e", writes it back when the product is saved (its data's
// GravarNaTransacao, inside the product's transaction) and with mode "E"
// when the product is deactivated.
// The screen edits the working sets of Dados() in memory; closing it only
// hides it.
class TFServicoAtividade : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFServicoAtividade(QWidget* Pai = nullptr);

    // The working sets, the mode and the copying switch the product register
    // sets and reads.
    TServicoAtividadeBO& Dados() { return dados_; }

    // Both sets emptied, the entry cleared.
    void Limpar();
    // Loads the services of the product (or the placeholder of a product
    // being included with its description) and their links; every service
    // is marked, and the entry, the links and "&Ok"/"&Excluir" are open
    // unless the mode is "C" or "P". Shows the screen modally when Mostrar
    // and there is a service.
    void Carregar(const QString& CodProd, bool Mostrar, const QString& Descricao, const QString& TipoProd);
    // Writes the links of the marked services (see TServicoAtividadeBO).
    bool Gravar();

    QGroupBox* gbEntrada;
    QLineEdit* CodCidade;
    QLineEdit* MostraCidade;
    QLineEdit* CodMunicipio;
    QLineEdit* CodAtividade;
    QLineEdit* MostraAtividade;
    QLineEdit* CodListaServico;
    QLineEdit* MostraListaServico;
    QLineEdit* Aliquota;
    QPushButton* btnAtualizarGrade;
    QPushButton* btnLimpar;
    QTableWidget* DgServico;
    QPushButton* btnMarcarTodos;
    QPushButton* btnDesmarcarTodos;
    QTableWidget* DgServAtividade;
    QPushButton* btnOk;
    QPushButton* btnExcluir;
    QPushButton* btnSair;
    QLabel* lblCarregando;
    QProgressBar* pbCarregando;
    QWidget* PnPesquisa;
    QLabel* lblPesquisa;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
    QTableWidget* grdPesquisa;
    QPushButton* btnOkPesquisa;
    QPushButton* btnCancelarPesquisa;

    // The current service (its row in DgServico); -1 with none.
    int ServicoAtual() const { return atual_; }
    void SelecionaServico(int Linha);
    bool Carregando() const { return carregando_; }

    // The field checks, run when the field is left with Enter and again by
    // "&Atualizar Grade" (DoBotao).
    bool ValidaCidade(bool DoBotao);
    bool ValidaAtividade(bool DoBotao);
    void btnLimparClick();
    void btnAtualizarGradeClick();
    void btnExcluirClick();
    void btnOkClick();
    void btnPesquisarClick();
    void AplicaPesquisa();
    void CancelaPesquisa();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    enum class Pesquisa { Nenhuma, Cidade, Atividade };

    void mostraServicos();
    void mostraAtividades();
    void limpaAtividade();
    void aplicaAtividade(const QList<TAtividadeMunicipio>& Achadas);
    void abrePesquisa(Pesquisa Tipo, const QString& Titulo, const QStringList& Colunas,
                      const QList<QStringList>& Linhas);
    void preenchePesquisa();
    void fechaPesquisa();
    TServAtividade entrada() const;
    QList<TCidadeMunicipio> cidades_;
    QList<TAtividadeMunicipio> atividades_;

    TServicoAtividadeBO dados_;
    QString codProd_;
    QString descricao_;
    QString tipoProd_;
    int atual_ = -1;
    int ordemAtividades_ = -1;
    bool carregando_ = false;
    bool abortar_ = false;
    Pesquisa pesquisa_ = Pesquisa::Nenhuma;
    QStringList colunasPesquisa_;
    QList<QStringList> linhasPesquisa_;
};
