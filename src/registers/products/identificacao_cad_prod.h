#pragma once

#include "registers/products/consultas_produtos_identificacao.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct TContextoCadProd;

// What the identification fields call that other topics of the register or
// its window do.
class IRotinasIdentificacaoCadProd {
public:
    virtual ~IRotinasIdentificacaoCadProd() = default;

    // The frame: the pending code, the last key reset, the loaded flag of a
    // consultation (the modes topic keeps them), the rights of the buttons,
    // the grade/service pages, the ST rows per state and the write-off
    // product in the SPED records.
    virtual void DefinirCodigoPendente(const QString& Codigo) = 0;
    virtual void ZerarTeclaPressionada() = 0;
    virtual void MarcarRegistroCarregado() = 0;
    virtual void PTestaPermissao() = 0;
    virtual void PHabilitaGradeServico() = 0;
    virtual bool FUsaSTNaSaidaPorUF() = 0;
    virtual void CarregaSTPorUF() = 0;
    virtual void PVerificaProdutoBaixarSped() = 0;
    // The display of the product read and its deletion.
    virtual void PMostraDados() = 0;
    virtual void PExclui() = 0;
    // Enabling and layout of the fields.
    virtual void PCamposEnabled() = 0;
    virtual void PCamposNaoEnabled() = 0;
    virtual void PVisibilidadeServico() = 0;
    // Other sale units, kits and the factor check.
    virtual void VerificaUnidades() = 0;
    virtual bool FEhKitCabecalho(const QString& Codigo) = 0;
    virtual bool FValidaFatorConversao() = 0;
    // Other sale units set up while the product is open; the second drops
    // them.
    virtual bool PossuiUnidadesVenda() = 0;
    virtual void DescartaUnidadesVenda() = 0;
    // The location check of the confirmation; the popular-pharmacy check;
    // the store warning on deactivation.
    virtual bool FValidaLocalizacao() = 0;
    virtual bool FValidaFarmaciaPopular() = 0;
    virtual void PAvisaDesativacaoEcommerce() = 0;
    // The product's tax-profile list is open and has no row.
    virtual bool PerfisImpostoVazios() = 0;

    // The window: the user's level on it ("0" to "3"), the focus to the
    // next control, a lookup's list dropped down, the register of that name
    // opened non-modal (one instance), the group and manufacturer searches
    // (none when the user gives up), the product-supplier register (read
    // only or not), the window shown, and the main supplier's own code
    // check.
    virtual QString NivelAcesso() = 0;
    virtual void FocarProximo() = 0;
    virtual void AbrirLista(const QString& Controle) = 0;
    // The lookup whose list is dropped down now ("" none).
    virtual QString ListaAberta() = 0;
    virtual void AbrirCadastro(const QString& Nome) = 0;
    virtual std::optional<TCodigoDescricaoCadProd> LocalizaGrupo() = 0;
    virtual std::optional<TCodigoDescricaoCadProd> LocalizaFabricante() = 0;
    virtual void MostrarFornecedoresProduto(bool SomenteLeitura) = 0;
    virtual void MostrarJanela() = 0;
    virtual bool ValidaFornecedorPrincipal() = 0;
};

// The identification, unit and grouping fields of the product register:
// the code and how it is typed in each mode, the production indicator, the
// references, the three descriptions, group, subgroup and family, the units
// with their factor and letter, manufacturer, stock place, volume, cash
// account, warranty and suppliers. Each check returns true when its field
// passes; a refusal has shown its message, brought the field's page forward
// and, where the rule says, cleared and focused the field. While OK has the
// focus (the confirmation) no check moves the focus on.
class TIdentificacaoCadProd {
public:
    TIdentificacaoCadProd(TContextoCadProd& Contexto, IRotinasIdentificacaoCadProd& Rotinas);

    // ---- product code
    void CodProdExit();
    bool CodProdExit2();
    // The purchase-order screen's entry: the product shown in consultation.
    void PConsultaProduto(const QString& Codigo);

    // ---- production indicator
    bool TipoProdExit2();
    void TipoProdExit();
    void TipoProdChange();
    void MostraTipoProdClick();
    void MostraTipoProdEnter();
    // The position of the indicator among T, P, I, S; -1 for any other.
    int FIndiceTipoProd() const;
    void PAtualizaGeneroItem();
    void PHabilitaOutrasUnidades(const QString& Codigo);

    // ---- references
    void ReferenciaExit();
    bool ReferenciaExit2();
    void RefFabricanteExit();
    bool RefFabricanteExit2();
    bool FLocalizaPorReferencia(const QString& Referencia);
    void CalculaReferenciaClick();
    // "7", the code padded to 11 and the EAN-13 check digit; raises on a
    // code that is not all digits.
    static QString FReferencia(const QString& Codigo);

    // ---- descriptions
    // A key typed in a description: true when it is refused (after the
    // message), so the field drops it.
    bool VerificaCaracteresInvalidos(const QString& Campo, QChar Tecla);
    static QString FTiraEspacosDuplos(const QString& Texto);
    static QString FLimpaCaracteresDescricao(const QString& Texto);
    void PLimpaDescricao(const QString& Campo, bool Confirmando);
    bool DescricaoExit2();
    void DescricaoExit();
    void Descricao2Exit();
    void Descricao3Exit();

    // ---- group, subgroup, family
    void CodGrupoExit();
    void CodGrupoChange();
    bool CodGrupoExit2();
    bool CodSubGrupoExit2();
    void CodSubGrupoExit();
    bool FValidaFamilia();
    void CodFamiliaExit();
    // The four markups of the group the user chose, when it has some and
    // the product none of its own; none otherwise.
    const std::optional<std::array<double, 4>>& MarkupsGrupo() const { return markupsGrupo_; }

    // ---- units, factor and letter
    void UnidadeSaidaEnter();
    bool UnidadeEntExit2();
    void UnidadeEntExit();
    bool UnidadeSaidaExit2();
    void UnidadeSaidaExit();
    // The units' rule on the factor, the letter and the serial box; with
    // Limpar the closed factor and letter are emptied.
    void PRegraUnidades(bool Limpar);
    void FatorConversaoExit();
    bool MultDivideExit2();
    void MultDivideExit();
    // Fracionado and Desativado clicked.
    void FracionadoClick();
    bool FUnidadeNaoCadastrada(const QString& Unidade);
    bool FFatorUnidadeUm(const QString& Unidade);
    bool FPossuiMovimentacao();
    bool FProdutoEmFichaTecnica(const QString& Codigo);
    bool FPossuiOrdemCompra(const QString& Codigo);

    // ---- manufacturer, location, volume, account, warranty
    void CodFabricExit();
    bool CodFabricExit2();
    void CodLocalizacaoExit();
    bool CodLocalExit2();
    void CodLocalExit();
    bool FValidaVolume();
    void CodVolumeExit();
    bool FValidaContaCaixa();
    void ContaCxaExit();
    void GarantiaExit();
    // Peso or Multiplo left with the key given.
    void PesoExit();
    void MultiploExit();

    // ---- the lookups beside the code edits
    // Fills the lookups' lists (the window's creation); the cash accounts
    // only where the installation asks for them.
    void CarregaBuscas();
    // A code edit changed: its lookup shows the code's entry; a blank
    // manufacturer clears the name beside it.
    void CodigoChange(const QString& Campo);
    // A lookup clicked, a key released or pressed in it, its list closed,
    // the lookup entered or left: its key goes into its code edit where the
    // lookup's rules say.
    void BuscaClick(const QString& Busca);
    void BuscaKeyUp(const QString& Busca);
    void BuscaKeyDown(const QString& Busca);
    void BuscaCloseUp(const QString& Busca);
    void BuscaEnter(const QString& Busca);
    void BuscaExit(const QString& Busca);

    // ---- register buttons and their hints
    // Entering / leaving a code edit with a register button beside it.
    void CodigoEnter(const QString& Campo);
    void CodigoExit(const QString& Campo);
    // F2 in a code edit: the button beside it clicked when enabled; false
    // for an edit without one. A click on a register button opens its
    // register (IncluiCadastroClick).
    bool TeclaF2(const QString& Campo);
    // A register button clicked.
    void IncluiCadastroClick(const QString& Botao);

    // ---- suppliers
    void FramePrincipalFornecExit();
    void OutrosFornecedoresClick();

    // ---- prices the user may alter
    // Levels 1 to 4 and 5 (the cost) by the letters of CADUSUA.
    bool FPermiteAlterarPreco(int Nivel);
    QString PPrecosAAlterar(const QString& Usuario);

    // PARACAD's ophthalmic data with prescriptions kept "P".
    bool PermiteGradeBaixar();

private:
    bool confirmando() const;
    bool recusar(const QString& Campo, const QString& Mensagem, bool Limpar,
                 const QString& Pagina = QStringLiteral("DadosIniciais"));
    bool podeFocar(const QString& Campo) const;
    bool obrigatorio(const QString& Campo) const;
    void regraIPI();
    void modoConsulta();
    void passoMarkupGrupo();
    bool conferirUnidade(const QString& Campo, const QString& NaoCadastrada, const QString& EmBranco,
                         const QString& FatorDiferente);
    bool unidadesDiferem() const;
    bool desativado() const;

    TContextoCadProd& ctx_;
    IRotinasIdentificacaoCadProd& rotinas_;
    TConsultasProdutosIdentificacao consultas_;
    std::optional<std::array<double, 4>> markupsGrupo_;
    void carregaBusca(const QString& Busca, const QList<TCodigoDescricaoCadProd>& Itens);
    void copiaChave(const QString& Busca, bool MesmoSemEscolha);
    void avancaSalvoEscEnter();

    // Each lookup's keys, in its list's order.
    QHash<QString, QStringList> chavesBuscas_;
};
