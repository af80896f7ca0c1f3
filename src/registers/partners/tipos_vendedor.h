#pragma once

#include "registers/partners/consultas_tipos_vendedor.h"
#include "registers/partners/topicos_cad_vende.h"

#include <QList>
#include <QString>

class IVisaoCadVende;
class TCustomConnection;
struct TEstadoCadVende;

// The seller register's types and the links that hang on them: the type
// adjustment of the controls, the supervisor and its chain, the agents
// (prepostos) with their responsible seller and links, the network
// ("Rede": levels, supplier, panel), the price list and the goals button.
// The engine calls it through ITiposVendedor; the form calls the handlers
// below. It writes only inside the engine's save (GravarSeguimentos) and,
// for the levels left by a cancelled edit, in a short transaction of its
// own.
class TTiposVendedor : public ITiposVendedor {
public:
    TTiposVendedor(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao,
                   IMotorCadVende& Motor);

    // --- ITiposVendedor
    void FormCreate() override;
    void PAjustaTipoVendedor() override;
    void PAjustaTipoPreposto() override;
    void PHabilitaNetworkMarketing(bool Sim) override;
    void ReabrirListas(const QString& CodVendedor) override;
    void Mostrar(const QVariantHash& Linha) override;
    void Limpar() override;
    bool ValidarGravacao() override;
    void PreencherGravacao(QVariantHash& Linha) override;
    void GravarSeguimentos(const QString& CodVendedor, bool Alteracao) override;
    void PCancelaComissaoNivel(const QString& CodVendedor) override;
    bool TipoComSenha() const override;
    QString TipoSelecionado() const override;

    // --- Handlers of the form
    void TipoVendedorClick();
    void CodSupervisorChange();
    void CodSupervisorExit();
    void MostraSupervisorClick();
    void CodVendedorResponsavelChange();
    void CodVendedorResponsavelExit();
    void MostraVendedorResponsavelClick();
    void MostraVendedorResponsavelEnter();
    // The list closed by that key (0: by the mouse).
    void MostraVendedorResponsavelCloseUp(int Tecla);
    void LinksForcaVendaPrepostosChange();
    void DesativadoClick();
    void CodFornecChange();
    void CodFornecExit();
    void MostraFornecEnter();
    void btnImportarClick();
    void btnComissaoClick();
    void CBPrecoVendedorEnter();
    void btMetaClick();

    // --- Routines
    void PMostraNetworkMarketing(bool Mostrar);
    void PConfiguraNetworkMarketing();
    void PMostraNiveis(const QString& CodVendedor);
    void PExcluiComissaoNivel(const QString& CodVendedor);
    // False: the typed supervisor's chain leads back to the seller.
    bool FSupervisorForaDaRede(const QString& CodSupervisor);
    bool FValidaSupervisor();
    bool FValidaVendedorResponsavel();
    bool FValidaLinksPreposto();
    bool FTemPrepostos(const QString& CodVendedor);
    void PDesativaPrepostos(const QString& CodVendedor);
    bool FValidaFornecedor();
    void PImportaFornecedor();
    bool FUsaNetworkMarketing();
    bool FUsaPrecoDoVendedor();
    bool FExisteTabelasTelefonia();

    // The price list's stored codes, by the combo's position.
    static int CodigoPreco(int Indice);
    static int IndicePreco(int Codigo);

private:
    // The type "Rede" is selected (network marketing on).
    bool Rede() const;
    bool Editando() const;
    QString codigoAtual() const;
    void sincronizaLista(const QString& Codigo, const QString& Lista, const QList<TVendedorDaLista>& Vendedores);

    IVisaoCadVende& visao_;
    TEstadoCadVende& estado_;
    TCustomConnection* conexao_;
    IMotorCadVende& motor_;
    TConsultasTiposVendedor consultas_;

    QList<TVendedorDaLista> supervisores_;
    QList<TVendedorDaLista> responsaveis_;
    // The letter of the shown seller's type when the group has no position
    // for it (a network seller while network marketing is off).
    QString tipoSemPosicao_;
    bool pesquisandoFornecedor_ = false;
    std::optional<bool> telefonia_;
};
