/*
 * Loads the several-orders options from three parameter rows into one struct of booleans, and
 * saves that struct back to the same rows. Loading and saving go through the shared TParametrosBO
 * instance and the same pair of text converters, so a field added to one direction needs its
 * counterpart in the other. A save passes through fixed gates: the manager's release, the user's
 * answer to a warning built from the chosen options, then one transaction over the rows. After the
 * commit the shared instance is destroyed, so later reads load the new values.
 */
#include "invoicing/several_orders/engine/config_nf_var_ped.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/funcoes/message_util.h"
#include "core/db/sql_connection.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"

namespace {

// The match is exact: a lower-case "s" or a blank counts as unchecked. simNaoConfigNfVarPed writes
// "S" or "N", so whatever a save stores reads back the same.
bool marcadoConfigNfVarPed(const QString& Valor)
{
    return Valor == QLatin1String("S");
}

QString simNaoConfigNfVarPed(bool Marcado)
{
    return Marcado ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

TConfiguracoesNfVarPed TConfigNfVarPedBO::Carrega()
{
    // Every option starts false, so a null row from one of the three searches leaves its own
    // options unchecked and does not stop the other rows from being read.
    TConfiguracoesNfVarPed c;
    try {
        TParametrosBO* parametros = TParametrosBO::getInstancia();
        if (auto pdv = parametros->BuscaParapdv())
            c.PermiteImpF12 = marcadoConfigNfVarPed(pdv->GetPermiteimpf12());
        if (auto nf = parametros->BuscaParanf()) {
            c.PermitePDVSemBxEstoque = marcadoConfigNfVarPed(nf->GetNfvarpedaceitapedsembxestoque());
            // PARANF mixes two encodings: Nfvarpedaceitapedsembxestoque is "S"/"N" text, the other
            // four are numbers where 1 alone means checked. FGravaConfiguracoes has to write each
            // one in the same form.
            c.AbaterQuantidadeTroca = nf->GetAbaterQuantidadeTrocaNfVarPed() == 1;
            c.ValorLiquido = nf->GetUsaVLRLiqItemTrocaNFVarPed() == 1;
            c.AgruparItens = nf->GetAgruparItensVariosPedidos() == 1;
            c.ExibirItensPedido = nf->GetExibirItensNfVarPed() == 1;
        }
        if (auto tlm = parametros->BuscaParatlm()) {
            c.ImpDuplicata = marcadoConfigNfVarPed(tlm->GetEmiteduplicatananf());
            c.UmaDuplicata = marcadoConfigNfVarPed(tlm->GetUmaduplicatapornf());
            c.AlteraPrazo = marcadoConfigNfVarPed(tlm->GetAlteraprazonfvarped());
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao buscar configurações. ") + MensagemDe(e));
    }
    return c;
}

QString TConfigNfVarPedBO::TextoConfirmacao(const TConfiguracoesNfVarPed& Opcoes, bool ValorLiquidoHabilitado)
{
    QString texto;
    if (Opcoes.AgruparItens)
        texto += QStringLiteral("- Ao utilizar o parâmetro \"Agrupar itens\" pode ocorrer diferença de centavos caso "
                                "exista itens\rrepetidos no pedido selecionado. ");
    // Both conditions are needed because a disabled box may still be checked; its note would warn
    // about an option that FGravaConfiguracoes then stores as 0.
    if (ValorLiquidoHabilitado && Opcoes.ValorLiquido) {
        // The blank line goes in only between two notes. With grouping off, the net-value note
        // starts the text.
        if (!texto.trimmed().isEmpty())
            texto += QStringLiteral("\r\r");
        texto += QStringLiteral(
            "- Ao utilizar o parâmetro \"Considerar valor líquido dos itens\", o valor do desconto e acréscimo \r"
            "dos pedidos selecionados serão transferidos para o item integrando assim o seu valor líquido. \r"
            "Desta forma, não haverá destaque de valores de desconto ou acréscimo do pedido na Nota Fiscal.\r"
            "Ao utilizar o parâmetro \"Abater a quantidade de trocas dos itens\" é aconselhável que seja marcado.");
    }
    return texto;
}

bool TConfigNfVarPedBO::FGravaConfiguracoes(const TConfiguracoesNfVarPed& Opcoes, bool ValorLiquidoHabilitado)
{
    try {
        // The release service comes from a registry and may be absent; the save is then refused,
        // so the options cannot change without a release.
        ILiberacaoParametro* liberacao = Registro<ILiberacaoParametro>::atual();
        if (!liberacao) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Rotina não implementada!"));
            return false;
        }
        if (!liberacao->SolicitaLiberacao(QStringLiteral("FNfVarPed"), true))
            return false;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao validar senha") + MensagemDe(e));
        return false;
    }

    // Nothing has been written or changed in memory yet, so answering No leaves no trace. With
    // neither note applying, the question is skipped.
    const QString aviso = TextoConfirmacao(Opcoes, ValorLiquidoHabilitado);
    if (!aviso.trimmed().isEmpty() && !TMessageUtil::Perguntar(aviso + QStringLiteral("\r\rDeseja continuar?")))
        return false;

    try {
        TParametrosBO* parametros = TParametrosBO::getInstancia();
        // Each row is loaded before its fields are set, so the columns this dialog does not show
        // go back to the DAO with the values just read. A null row is skipped here and again in
        // the transaction; no row is created for it.
        std::unique_ptr<TParapdv> pdv = parametros->BuscaParapdv();
        if (pdv)
            pdv->SetPermiteimpf12(simNaoConfigNfVarPed(Opcoes.PermiteImpF12));
        std::unique_ptr<TParatlm> tlm = parametros->BuscaParatlm();
        if (tlm) {
            tlm->SetEmiteduplicatananf(simNaoConfigNfVarPed(Opcoes.ImpDuplicata));
            tlm->SetUmaduplicatapornf(simNaoConfigNfVarPed(Opcoes.UmaDuplicata));
            tlm->SetAlteraprazonfvarped(simNaoConfigNfVarPed(Opcoes.AlteraPrazo));
        }
        std::unique_ptr<TParanf> nf = parametros->BuscaParanf();
        if (nf) {
            nf->SetNfvarpedaceitapedsembxestoque(simNaoConfigNfVarPed(Opcoes.PermitePDVSemBxEstoque));
            nf->SetAbaterQuantidadeTrocaNfVarPed(Opcoes.AbaterQuantidadeTroca ? 1 : 0);
            // A disabled net-value box is saved unchecked.
            nf->SetUsaVLRLiqItemTrocaNFVarPed(ValorLiquidoHabilitado && Opcoes.ValorLiquido ? 1 : 0);
            nf->SetAgruparItensVariosPedidos(Opcoes.AgruparItens ? 1 : 0);
            nf->SetExibirItensNfVarPed(Opcoes.ExibirItensPedido ? 1 : 0);
        }
        // The three rows go together: a failure in one keeps all three.
        TSQLConnection* conexao = parametros->Conexao();
        // The DAOs must work on this same connection, or their writes would fall outside the
        // transaction. The connection comes from parametros, so neither pointer may be used once
        // the instance is destroyed below.
        conexao->ExecutarEmTransacao([&] {
            if (pdv)
                TParapdvDao(conexao).Atualiza(*pdv);
            if (tlm)
                TParatlmDao(conexao).Grava(*tlm);
            if (nf)
                TParanfDao(conexao).Atualizar(*nf);
        });
        // Every screen opened from now on reads the rows saved.
        TParametrosBO::destruirInstancia();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao gravar configurações. ") + MensagemDe(e));
        return false;
    }
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Alterações salvas com sucesso.\rAs mesmas terão efeito quando a rotina for reiniciada."));
    return true;
}

QString TConfigNfVarPedBO::TextoAbaterQuantidadeTroca()
{
    return QStringLiteral(
        "Ao configurar o parâmetro \"Abater a quantidade de trocas dos itens\" \rpode acontecer divergência entre o "
        "total do pedido e o total da \rNota Fiscal caso haja desconto e acréscimo global nos pedidos trocados.\r"
        "Assim, é aconselhável que seja usado também o parâmetro \"Considerar \rvalor líquido dos itens com desconto "
        "e/ou acréscimo\".");
}

QString TConfigNfVarPedBO::TextoValorLiquido()
{
    return QStringLiteral(
        "Ao configurar o parâmetro \"Considerar valor líquido dos itens com desconto e/ou acréscimo\", \ro valor do "
        "desconto e acréscimo global inseridos no(s) pedido(s), será(ão) rateado(s) para o(s) item(ns), \rintegrando "
        "assim o seu valor final. \rAssim, a(s) quantidade(s) de item(ns) inserido(s) na troca será(ão) reduzida(s) "
        "da(s) quantidade(s) de \ritem(ns) na emissão da Nota Fiscal.\rCaso haja desconto ou acréscimo no pedido ou "
        "alteração no valor de crédito da troca poderá acontecer\rdivergência entre o valor da Nota e o financeiro "
        "restante.");
}
