/*
 * Builds the parts of the entry form's engine, joins them and answers a few questions about the
 * open document. The constructor creates the parts with a reference to the engine; ligaSalas then
 * gives the frame, the header and the imports callbacks that lead into other parts, so a command
 * of one can run in another without a direct link. The setters take ownership of objects supplied
 * from outside. The queries read the open header pedidoC_, the operation cdOperc_ and the CFOP
 * fields on the screen.
 */
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/pedidos/kits/documentokit.h"
#include "invoicing/entryform/items/kits_documento_dig_em_nf.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"

#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/registro.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/commands/exclusao_dig_em_nf.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"
#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/documento_entrada_dig_em_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/cdoperc.h"

// The parts get *this while some members are still unbuilt, so a part's constructor must not use
// another part through the engine. ligaSalas needs them built and therefore runs in the body.
TMotorDigEmNf::TMotorDigEmNf(IVisaoDigEmNf& Visao, TSQLConnection* Conexao)
    : visao_(Visao),
      conexao_(Conexao),
      quadro_(std::make_unique<TQuadroDigEmNf>(*this)),
      cabecalho_(std::make_unique<TCabecalhoDigEmNf>(*this)),
      gravacaoCab_(std::make_unique<TGravacaoCabecalhoDigEmNf>(*this)),
      itens_(std::make_unique<TItensDigEmNf>(*this)),
      gravacaoItem_(std::make_unique<TGravacaoItemDigEmNf>(*this)),
      impostosItem_(std::make_unique<TImpostosItemDigEmNf>(*this)),
      tributos_(std::make_unique<TTributosItemDigEmNf>(*this)),
      regrasItem_(std::make_unique<TRegrasItemDigEmNf>(*this)),
      servicos_(std::make_unique<TServicosDocumentoDigEmNf>(*this)),
      valorDocumento_(std::make_unique<TValorDocumentoDigEmNf>(*this)),
      devolucao_(std::make_unique<TChecagensDevolucaoDigEmNf>(*this)),
      regimeAmbiente_(std::make_unique<TRegimeAmbienteDigEmNf>(*this)),
      utilitariosItem_(std::make_unique<TUtilitariosItemDigEmNf>(*this)),
      exclusao_(std::make_unique<TExclusaoDigEmNf>(*this)),
      faturamento_(std::make_unique<TFaturamentoDigEmNf>(*this)),
      vendaNF_(std::make_unique<TVendaNFDigEmNf>(*this)),
      importacao_(std::make_unique<TImportacaoDigEmNf>(*this)),
      entrada_(std::make_unique<TDocumentoEntradaDigEmNf>(*this))
{
    CriarTabelaLotesNota(mvLotesTmp_, false);
    ligaSalas();
}

// Copies the callback sets of the frame and the header, fills entries and gives the sets back at
// the end; entries not assigned here keep the value they had. The lambdas hold this and look up
// the parts when called, so the engine must stay at one address while they can run.
void TMotorDigEmNf::ligaSalas()
{
    auto quadro = quadro_->Vizinhos();
    quadro.PHabilitaCamposCab = [this](bool HabilitaPrazo) { cabecalho_->PHabilitaCamposCab(HabilitaPrazo); };
    quadro.FVerificaPedidoEmUso = [this] { return cabecalho_->FVerificaPedidoEmUso(true); };
    quadro.FProximoPedido = [this](const QString& Empresa, const QString& Tipo, const QString& Atual) {
        // The header's method answers through its last parameter; the callback returns that text
        // instead, which stays empty if the method writes nothing to it.
        QString encontrado;
        cabecalho_->FProximoPedido(Empresa, Tipo, Atual, encontrado);
        return encontrado;
    };
    quadro.FPedidoAnterior = [this](const QString& Empresa, const QString& Tipo, const QString& Atual) {
        QString encontrado;
        cabecalho_->FPedidoAnterior(Empresa, Tipo, Atual, encontrado);
        return encontrado;
    };

    quadro.PExcluiCab = [this](bool Silencioso) { exclusao_->PExcluiCab(Silencioso); };
    quadro.FExcluiItem = [this] { return exclusao_->FExcluiItem(); };
    quadro.FExcluiKit = [this](bool ComLog) {
        const int posicao = itens_->PosicaoItem();
        // The position must point at a loaded item: with 3 items, 0 to 2 go on to FExcluiKit,
        // while -1 or 3 gives false and deletes nothing.
        return posicao >= 0 && posicao < pedidoI_.size()
            && regrasItem_->KitsDocumento().FExcluiKit(pedidoI_.at(posicao).GetIdSeqKit(), ComLog);
    };
    quadro.PImprimePedido = [this] { cabecalho_->PImprimePedido51(); };

    // The imports copy a DAV's lot reservations and kit lines through the
    // item rules.
    TImportacaoDigEmNf::TOperacoes importacao;
    importacao.PImportaLotesDAV = [this](TVenda& Venda) {
        regrasItem_->EscolhaLotes().PImportaLotesDAV(Venda);
    };
    // The origin's company, number and type come before the destination's, and IdItemOrig before
    // IdItem. The six are plain strings, so the compiler would not notice a swap.
    importacao.PImportaSeriesItem =
        [this](const QString& CodEmpresaOrig, const QString& CodPedidoOrig, const QString& TipoPedidoOrig,
               const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido, const QString& CodProd,
               const QString& CodCliente, int IdItemOrig, int IdItem) {
            regrasItem_->Seriais().PImportaSeriesItem(CodEmpresaOrig, CodPedidoOrig, TipoPedidoOrig, CodEmpresa,
                                                      CodPedido, TipoPedido, CodProd, CodCliente, IdItemOrig, IdItem);
        };
    importacao.FImportaDocumentoKitDAV = [this](const QString& CodEmpresa, const QString& TipoDocto,
                                                const QString& CodPedidoNovo, const QString& CodDocto) {
        return regrasItem_->KitsDocumento().FImportaDocumentoKitDAV(CodEmpresa, TipoDocto, CodPedidoNovo, CodDocto);
    };
    importacao_->DefinirOperacoes(std::move(importacao));
    quadro.PMostraDescricaoLivre = [this] { gravacaoItem_->PAbreDescricaoLivre(); };

    auto cabecalho = cabecalho_->Acoes();
    cabecalho.PExcluiCab = [this](bool Silencioso) { exclusao_->PExcluiCab(Silencioso); };
    cabecalho.PCamposNaoEnabledCab = [this] { quadro_->PCamposNaoEnabledCab(); };
    cabecalho.HabilitaOpcaoCab = [this] { quadro_->HabilitaOpcaoCab(); };

    // The frame's commands reach the item section.
    quadro.FMudaDeOpcao = [this] { return itens_->FMudaDeOpcao(); };
    quadro.PExecutaOpcaoItem = [this] { itens_->PExecutaOpcaoItem(); };
    quadro.VoltaConsItem = [this] { itens_->VoltaConsItem(); };
    quadro.PCamposNaoEnabledItem = [this] { itens_->PCamposNaoEnabledItem(); };
    quadro.PCamposLimpaItem = [this] { itens_->PCamposLimpaItem(); };
    quadro.BtPesqItemClick = [this] { itens_->BtPesqItemClick(); };

    // The header's display and clearing, for the frame and the header fields.
    quadro.PCamposLimpaCab = cabecalho.PCamposLimpaCab = [this] { gravacaoCab_->PCamposLimpaCab(); };
    // One lambda is assigned to both sets, each keeping its own copy, so the frame and the header
    // fields show the order by the same routine.
    quadro.PMostraDadosCab = cabecalho.PMostraDadosCab = [this] { gravacaoCab_->PMostraDadosCab(); };
    quadro.FImportadoDeCupomSat = [this] { return gravacaoCab_->FImportadoDeCupomSat(); };
    quadro.FMontaSqlPedidoI = [this] {
        // Without an open header the && stops here with false, before pedidoC_ is read.
        return pedidoC_ && gravacaoCab_->FMontaSqlPedidoI(pedidoC_->GetCodempresa(), pedidoC_->GetTipopedido(),
                                                          digEmNf::CodPedido(pedidoC_->GetCodpedido()), {}, {}, {});
    };

    // After printing the shown order the form is back in the header.
    cabecalho.FMudaDeOpcao = [this] { return itens_->FMudaDeOpcao(); };
    // Both sets are handed over last: an entry assigned to the local copies after the move would
    // reach no one.
    quadro_->DefinirVizinhos(std::move(quadro));
    cabecalho_->DefinirAcoes(std::move(cabecalho));
}

// Defined here, where the includes above complete the types that the unique_ptr members must
// delete.
TMotorDigEmNf::~TMotorDigEmNf() = default;

void TMotorDigEmNf::DefinirDigitacaoEmissaoNfBO(std::unique_ptr<TDigitacaoEmissaoNfBO> Documento)
{
    // The object held before is destroyed, so a reference to it must not be kept across this call.
    digitacaoEmissaoNfBO_ = std::move(Documento);
}

void TMotorDigEmNf::DefinirValidaPisCofins(std::unique_ptr<TValidaPisCofins> Validador)
{
    validaPisCofins_ = std::move(Validador);
}

void TMotorDigEmNf::DefinirDbNfRemota(std::unique_ptr<TSQLConnection> Conexao)
{
    // nullptr is accepted and leaves the engine with no remote connection; PChecaConexoesEspeciais
    // uses this to clear the old one before opening another.
    dbNfRemota_ = std::move(Conexao);
}

IDialogosDigEmNf& TMotorDigEmNf::Dialogos()
{
    // Static because its reference may be the one returned, so it has to outlive the call.
    static IDialogosDigEmNf nenhum;
    return Registro<IDialogosDigEmNf>::atual(nenhum);
}

std::optional<bool> TMotorDigEmNf::OperacaoDevolucaoVenda() const
{
    // Gives three answers: no value while no operation is loaded, true for "S" and false for any
    // other content, so "not known yet" stays apart from "no".
    if (!cdOperc_)
        return std::nullopt;
    return cdOperc_->GetDevvenda() == QLatin1String("S");
}

// A CFOP starting with 3 marks an entry from abroad, and one of the two fields is enough: "3102"
// counts, "5102" does not. A sales return operation overrides both; with no operation loaded the
// CFOP alone decides.
bool TMotorDigEmNf::FOperacaoImportacao() const
{
    const auto importacao = [this](const char* Controle) {
        return visao_.Texto(QLatin1String(Controle)).trimmed().startsWith(QLatin1Char('3'));
    };
    const bool devolucaoVenda = cdOperc_ && cdOperc_->GetDevvenda() == QLatin1String("S");
    return (importacao("CFOPCabec") || importacao("CFOPCabec2")) && !devolucaoVenda;
}

namespace {

// The header must be open and carry both a non-blank imported number and exactly this type; type
// "55" with a blank number gives false.
bool importadoDe(const std::optional<TPedidoc>& Pedido, const char* Tipo)
{
    return Pedido && !Pedido->GetCodpedidoimportado().trimmed().isEmpty() &&
           Pedido->GetTipopedidoimportado() == QLatin1String(Tipo);
}

}  // namespace

bool TMotorDigEmNf::FImportadoDeDAV() const
{
    return importadoDe(pedidoC_, "55");
}

bool TMotorDigEmNf::FImportadoDeCupom() const
{
    return importadoDe(pedidoC_, "56");
}

bool TMotorDigEmNf::FVerificaUtilizacaoDAV(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido) const
{
    QString empresa = CodEmpresa.trimmed();
    QString tipo = TipoPedido;
    QString pedido = CodPedido.trimmed();
    // One blank is enough to drop all three arguments: company "1" with an empty number is
    // replaced, together with the type, by the imported values of the header.
    if (empresa.isEmpty() || pedido.isEmpty()) {
        // A PEDIDOC table without ID_DAVPV gives false, but just on this path; complete arguments
        // go straight to the check below.
        if (!pedidoC_ || !sondasFiscais::FExisteCampo(conexao_, QStringLiteral("PEDIDOC"), QStringLiteral("ID_DAVPV")))
            return false;
        empresa = pedidoC_->GetCodEmpresaImportado();
        tipo = pedidoC_->GetTipopedidoimportado();
        pedido = pedidoC_->GetCodpedidoimportado();
    }
    return TVerificaUtilizacaoDoDAV::VerificaDAVValido(conexao_, empresa, false, pedido, tipo);
}
