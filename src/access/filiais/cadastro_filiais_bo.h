#pragma once

#include "access/filiais/cadastro_filiais_dao.h"
#include "access/filiais/campos_filial.h"
#include "core/funcoes/registro.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class IMotorImpressaoTexto;
class TCustomConnection;

// What the register hands the dependent steps beside the branch's row.
struct TDadosDependentesFilial {
    // The branch's state as typed.
    QString Estado;
    // "Utiliza Pré-Venda", and how it stood when the alter began (an
    // include counts it as checked).
    bool UtilizaPreVenda = false;
    bool UtilizaPreVendaInicial = true;
    // The Simples Nacional flag of the branch's NFS-e settings: 1 for a
    // Simples branch, 2 for any other (also no regime chosen).
    int OptanteSimplesNFSe = 2;
    // The branch's whole list of special regimes; the save replaces the
    // stored ones by it.
    QList<TRegimeEspecialFilial> RegimesEspeciais;
};

// The steps a branch's save and delete take on the tables that depend on
// the branch beyond its own row and its quotation and PDV number
// generators: the movement check that protects a branch in use, the other
// per-branch generators, the branch's default parameters, special regimes
// and fiscal-printer row. The parts of the register that own those tables
// register one implementation at start-up; every step runs inside the
// save's or delete's transaction on the register's connection.
class IPassosCadastroFilial {
public:
    virtual ~IPassosCadastroFilial() = default;
    // True when any movement (orders, invoices, stock, receivables) names the branch.
    virtual bool FFilialTemMovimento(const QString& CodEmpresa) = 0;
    // After a new branch's row and its quotation and PDV generators.
    virtual void AposIncluir(const QString& CodEmpresa, const TDadosDependentesFilial& Dados) = 0;
    // After an altered branch's row.
    virtual void AposAlterar(const QString& CodEmpresa, const TDadosDependentesFilial& Dados) = 0;
    // Before the branch's row and its quotation and PDV generators go.
    virtual void AntesExcluir(const QString& CodEmpresa) = 0;
};
// The steps are Registro<IPassosCadastroFilial>; with none registered no
// branch is saved or deleted ("Rotina não implementada!").

// The branch register's saves and deletes. Each runs in one transaction on
// the connection given (the main window's DbMovanta): the branch's row, its
// audit row, its NFS-e series, its number generators and the dependent
// steps are kept or undone together. Failures are raised with the
// register's own prefix ("Problemas ao inserir a filial.\rMotivo: " and the
// like) and the reason, except a failed write of the NFS-e series, which
// keeps its own message (ESeriesNFSeFilial).
class TCadastroFiliaisBO {
public:
    explicit TCadastroFiliaisBO(TCustomConnection* Conexao) : conexao_(Conexao), dao_(Conexao) {}

    // The register's reads of FILIAIS and its look-ups (TCadastroFiliaisDao).
    QStringList Codigos() { return dao_.Codigos(); }
    bool Existe(const QString& CodEmpresa) { return dao_.Existe(CodEmpresa); }
    QList<QVariantMap> ListaPorNome() { return dao_.ListaPorNome(); }
    QList<QVariantMap> ListaRelatorio() { return dao_.ListaRelatorio(); }
    QList<QPair<QString, QString>> CidadesDoEstado(const QString& Estado) { return dao_.CidadesDoEstado(Estado); }
    bool TemContas(const QString& CodEmpresa) { return dao_.TemContas(CodEmpresa); }

    struct TGravacao {
        QString CodEmpresa;
        TCadastroFiliaisDao::Colunas Colunas;
        // The audit text of the branch's C111 process setting.
        QString ObservacaoLog;
        // The branch's NFS-e series, written before its row.
        QStringList SeriesNFSe;
        TDadosDependentesFilial Dependentes;
    };

    // The code proposed for a new branch: the last code plus one as two
    // digits (the rightmost two are kept), "01" when there is none.
    static QString ProximoCodigo(const QStringList& CodigosEmOrdem);
    // Browsing: the code a step (1 the next, -1 the previous) from the branch
    // shown, in key order, a branch that is gone counted from where it stood;
    // past either end the other end, with Volta set. Codigos is not empty.
    static QString CodigoNavegado(const QStringList& Codigos, const QString& Atual, int Passo, bool& Volta);
    // After a delete while browsing: the branch shown when it is still there,
    // else the next one in key order (the first past the end).
    static QString CodigoAposExclusao(const QStringList& Codigos, const QString& Atual);

    // The list report's body: code, name, CNPJ/CPF and state registration,
    // then state, city, address, district and postal code, every branch in
    // key order.
    void PImprimeLista(IMotorImpressaoTexto& Motor);
    // The CNPJ/CPF of the list: 11 digits as a CPF, 14 as a CNPJ, else as stored.
    static QString FormataCgcLista(const QString& Cgc);

    // The values a new branch starts with: active, the next code, CAPS code
    // 0 and, when accounts are not kept per branch, the installation's
    // accounting mask.
    void NovaFilial(TCamposFilial& Campos);
    // The branch's row into the fields as the register shows them (its
    // pre-sale flag from the branch's parameters); answers the row, column
    // names in upper case, empty when there is no such branch. What the row
    // leaves as it was (a regime letter the register does not know) keeps
    // the fields' value.
    QVariantMap LeFilial(const QString& CodEmpresa, TCamposFilial& Campos);
    static void CamposDaLinha(const QVariantMap& Linha, TCamposFilial& Campos);
    // What a save of the fields writes (Inclusao: a new branch). With no
    // process origin chosen but a process number typed, the origin becomes
    // "9- Outros", in the fields too. A date field that holds no date raises.
    static TGravacao DadosGravacao(TCamposFilial& Campos, bool Inclusao);

    void IncluiFilial(const TGravacao& Dados);
    void AlteraFilial(const TGravacao& Dados);

    enum class TRecusaExclusao { Nenhuma, Matriz, Movimento };
    // Why the branch may not be deleted: the head office never, a branch
    // with movements neither. Raises as Registro<IPassosCadastroFilial>::exigido.
    TRecusaExclusao RecusaExclusao(const QString& CodEmpresa);
    // Deletes the branch and what depends on it; raises
    // "Problemas ao excluir filial.\rMotivo: " and the reason.
    void ExcluiFilial(const QString& CodEmpresa);

    // The pre-sale of an altered branch: whether the logged branch's fiscal
    // printer parameters use PAF-ECF (UTILIZAPAFECF "S"), and the PDV stock
    // switch (PARATLM BAIXAESTGRVPDV) turned off, as pre-sales move the stock
    // themselves.
    static bool UtilizaPafEcf();
    static void DesligaBaixaEstoquePDV();
    // The branch's pre-sale flag (PARADIVEMP "UTILIZADAV" = 1).
    static bool UtilizaPreVenda(const QString& CodEmpresa);

    // The branch's stored special regimes, as the register lists them.
    QList<TRegimeEspecialFilial> RegimesEspeciais(const QString& CodEmpresa);
    // The branch's NFS-e series.
    QStringList SeriesNFSe(const QString& CodEmpresa);
    // The branch's stored main logo; empty when none.
    QByteArray LogoGravado(const QString& CodEmpresa);
    // The main-CNAE list: code and description of every CNAE, by code.
    QList<QPair<QString, QString>> Cnaes();
    // The tax characteristics of the tax-data partner: code and description.
    QList<QPair<int, QString>> CaracteristicasTributarias();
    // The NF-e e-mail recipients typed for a branch that was never saved go
    // with it (nothing for an empty code or a stored branch); a failure is
    // undone and not reported.
    void ExcluiEmailsNaoGravados(const QString& CodEmpresa);

    // The warning of a refused delete; "Ativa" tells the user how to stop
    // using a branch in use instead.
    static QString MensagemRecusaExclusao(TRecusaExclusao Recusa, bool Ativa);
    // Starts the SPC/Serasa configuration program with the installation's
    // database and the logged user and branch; answers the warning to show
    // when it could not (empty: started).
    static QString PAbreConfiguracaoSPCSerasa();

    // The per-branch quotation and PDV order generators.
    void PCriaGeneratorOrcamento(const QString& CodEmpresa);
    void PCriaGeneratorPDV(const QString& CodEmpresa);
    void PExcluiGeneratorOrcamento(const QString& CodEmpresa);
    void PExcluiGeneratorPDV(const QString& CodEmpresa);

private:
    void criaGenerator(const QString& Nome);
    void excluiGenerator(const QString& Nome);

    TCustomConnection* conexao_;
    TCadastroFiliaisDao dao_;
};
