#pragma once

#include "model/produto/comum/screens/cadastro_produto.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QStandardItemModel;
class TCustomConnection;

// The texts a code-and-description register gives its user; an empty
// "empty table" text means that operation starts without looking.
struct TTextosCadastroSimples {
    QString VazioAlteracao;
    QString VazioExclusao;
    QString VazioConsulta;
    QString VazioPesquisa;
    QString VazioNavegacao;
    QString CodigoBranco;
    QString CodigoJaCadastrado;
    QString CodigoNaoCadastrado;
    QString CodigoInvalido;
    QString DescricaoBranco;
};

// A register of rows keyed by one code with a description (locations,
// locals, freights): the code is typed and checked when left with Enter,
// then alteration, deletion or consult act on the row found; a consult or
// the search grid shows a row for browsing (Anterior, Próximo going round
// with a beep), from which Alteração and Exclusão act on it; the search
// grid moves to the nearest row as the user types and deletes with the
// Delete key at the deleting level. The descendant gives its fields, texts,
// rows, deletion routine, save and list.
class TCadastroSimples : public TCadastroClassico {
    Q_OBJECT
public:
    // Bde: the rows live on the main window's database (DbMovanta), else on
    // the main connection (CnMovanta).
    explicit TCadastroSimples(bool Bde, QWidget* Pai = nullptr);
    ~TCadastroSimples() override;

    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void SelecionaPesquisa() override;
    bool ValidaCodigo() override;
    bool ValidaDados() override;

    // The deletion routine on the row shown: its checks, the user's yes and
    // the deletion; true when the row went. DaGrade: run from the search
    // grid, which stays on screen.
    virtual bool PExclui(bool DaGrade) = 0;

protected:
    // Where the rows live.
    TCustomConnection* Banco() const;
    // The code and description controls and the texts; called once by the
    // descendant's constructor.
    void DefineSimples(QLineEdit* Codigo, QLineEdit* Descricao, const TTextosCadastroSimples& Textos);
    // The codes in code order.
    virtual QStringList Codigos() = 0;
    // The search grid: its titles and rows (code first) in its order.
    virtual QStringList TitulosPesquisa() const = 0;
    virtual QList<QStringList> LinhasPesquisa() = 0;
    // The code as stored for what was typed; false in Valido refuses it.
    virtual QString NormalizaCodigo(const QString& Digitado, bool& Valido);
    // A new inclusion with the fields cleared and enabled: proposes what it
    // must and places the focus (on the code by default).
    virtual void IniciaInclusao();
    // The code of the row current in the data set.
    QString CodigoAtual() const { return conjunto_.Atual(0); }
    void ExibeConsulta() override;
    bool ExcluiExibido() override { return PExclui(false); }
    bool ExcluiLinhaPesquisa() override { return PExclui(true); }
    // Runs Trabalho in one transaction of the register's connection; a
    // failure rolls it back and is raised again.
    void EmTransacao(const std::function<void()>& Trabalho);

    QLineEdit* campoDescricao_ = nullptr;

private:
    bool vazio(const QString& Aviso);

    TTextosCadastroSimples textos_;
};
