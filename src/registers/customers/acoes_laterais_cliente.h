#pragma once

#include "core/conexao/conexao.h"
#include "core/funcoes/registro.h"

#include <QString>
#include <memory>

class ISaidaListaTexto;
class IVisaoCadClie;
class TCustomConnection;
struct TEstadoCadClie;
class TSQLConnection;

// What the customer register's side actions ask of the register's window
// beyond its named controls.
class IPortaAcoesLateraisCliente {
public:
    virtual ~IPortaAcoesLateraisCliente() = default;
    // The text a control shows (a lookup: the description in view, not its
    // code).
    virtual QString TextoExibido(const QString& Controle) const = 0;
    // The product-group selection run with Atual: the chosen codes joined by
    // "/" on OK, Atual on Cancel.
    virtual QString SelecionarGruposProduto(const QString& Atual) = 0;
    // The photo register, modal, for that customer in the register's mode
    // with the register's access level.
    virtual void AbrirFotosCliente(const QString& CodCliente, const QString& Nome, const QString& Opcao,
                                   const QString& NivelAcesso) = 0;
    // The register's user's access level ("1", "2", "3").
    virtual QString NivelAcessoCadastro() = 0;
};

// The copy of a customer's row into the secondary database: the section
// DATABASEFISCAL of "Caminho.ini". It is active when that names another
// database than Local's and the database could be opened once, at creation.
// Each export opens its own attachment, writes the row (inserted, or
// overwritten when the code exists there) through the customer DAO in one
// transaction, and closes it.
class TExportacaoCliente {
public:
    explicit TExportacaoCliente(TCustomConnection* Local);

    bool Ativa() const { return ativa_; }
    // The customer's stored row copied; every column the secondary table
    // has takes the local value. Raises on a failure (rolled back there).
    void Exportar(const QString& CodCliente);

private:
    std::unique_ptr<TSQLConnection> conectar() const;

    TCustomConnection* local_;
    TConexao::Configuracao configuracao_;
    bool ativa_ = false;
};

// The customer register's buttons that act on the customer shown without
// being part of its save: the printout, the export, the labels, the photos
// and the product groups.
class TAcoesLateraisCliente {
public:
    // GruposProduto: the record's product groups (codes joined by "/"),
    // held by the record while the customer is shown.
    TAcoesLateraisCliente(IVisaoCadClie& Visao, IPortaAcoesLateraisCliente& Porta, TEstadoCadClie& Estado,
                          QString& GruposProduto, TCustomConnection* Conexao);
    ~TAcoesLateraisCliente();

    // The customer selection screen in its labels kind, non-modal. Empty
    // until that screen is built: the button says "Rotina não implementada!".
    struct AbridorSelecaoEtiquetas : FuncaoRegistrada<void()> {};

    // "E&xportar" shown when the secondary database answered.
    void PreparaExportacao();
    bool ExportacaoAtiva() const;

    // "&Imprimir": the destination dialog, then the printout.
    void BtImprimirClick();
    // The printout's lines, as the screen shows the customer.
    void PImprimeCliente(ISaidaListaTexto& Saida);
    // "E&xportar": the customer on screen copied into the secondary database.
    void btExportarClick();
    void BtEtiquetaClick();
    void BtIncluirFotoClick();
    // "G. Prod.": the groups chosen become the record's product groups.
    void btGruProdClick();

private:
    QString texto(const QString& Controle) const;

    IVisaoCadClie& visao_;
    IPortaAcoesLateraisCliente& porta_;
    TEstadoCadClie& estado_;
    QString& gruposProduto_;
    TCustomConnection* conexao_;
    std::unique_ptr<TExportacaoCliente> exportacao_;
};
