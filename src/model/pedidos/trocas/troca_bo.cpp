/*
 * Keeps the credit a customer gets from an exchange, as one row found by a fixed key, and tells
 * whether the exchange may still be changed. Writing, deleting and looking up that row name it by
 * the same key values, so the header's branch, number and customer must be the same in all of
 * them. Uses of the credit are read separately, as rows of another register type or as settled
 * documents. One shared object serves the callers and holds state between calls: the credit value
 * that overrides the total, and the last credit DAO.
 */
#include "model/pedidos/trocas/troca_bo.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "access/usuarios/usuario_bo.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_cab_dao.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

namespace {

// Empty until getInstancia is first called and again after destruirInstancia, which also frees the
// DAOs the object owns; pointers taken earlier must not be used after that.
std::unique_ptr<TTrocaBO> g_trocaBO;

// The key of an exchange's credit: the exchange ("99") of the customer, a
// credit ("C") not yet used by any document.
const QLatin1String kTipoDocumentoTroca("99");
// These two values are part of the row's key, so changing them here would leave credits already
// stored out of reach of the update, delete and lookup.
const QLatin1String kTipoDocumentoBaixaCredito("0");
const QLatin1String kDocumentoBaixaCredito("00000000");

}  // namespace

// Defined here, where the DAO headers are included, because the unique_ptr members need complete
// types to be destroyed.
TTrocaBO::TTrocaBO() = default;
TTrocaBO::~TTrocaBO() = default;

TTrocaBO* TTrocaBO::getInstancia()
{
    // The constructor is private, so make_unique could not reach it.
    if (!g_trocaBO)
        g_trocaBO.reset(new TTrocaBO());
    return g_trocaBO.get();
}

void TTrocaBO::destruirInstancia()
{
    g_trocaBO.reset();
}

TSQLConnection* TTrocaBO::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

// A pointer from an earlier call dies here, so don't hold one across the credit methods below that
// call this.
TCreditosDaoImpl* TTrocaBO::RetornaCreditosDao()
{
    creditos_ = std::make_unique<TCreditosDaoImpl>(conexao());
    return creditos_.get();
}

bool TTrocaBO::GravaCreditoTroca(const TTroca_cab* Troca, bool NovoCredito)
{
    try {
        if (!Troca)
            return false;
        TCreditos credito;
        credito.SetFilial(std::shared_ptr<TFiliais>(TFiliaisDao(conexao()).Busca(Troca->GetCodempresa())));
        credito.SetTipodocumento(kTipoDocumentoTroca);
        credito.SetDocumento(Troca->GetIdtroca());
        credito.SetCodcliente(Troca->GetCodcliente());
        credito.SetTiporegistro(QStringLiteral("C"));
        credito.SetTipodocumentobaixa(kTipoDocumentoBaixaCredito);
        credito.SetDocumentobaixa(kDocumentoBaixaCredito);
        credito.SetDatamovimento(Troca->GetData());
        // ValorCreditoTroca stays on the shared object between calls, so it must be 0 for the
        // total to count: with a total of 120, a value of 80 stores 80 and a value of 0 stores
        // 120.
        credito.SetValormovimento(
            TFuncoes::Arredondar(2, ValorCreditoTroca > 0 ? ValorCreditoTroca : Troca->RetornaTotal()));
        credito.SetValoraproveitado(0);
        credito.SetUsualteracao({});
        const QString usuario = TSessao::getInstancia()->RetornaUsuario()->GetUsuario();
        credito.SetUsuarioinc(usuario);
        credito.SetDatahorainc(relogio::agora());
        credito.SetFormorigemregistro(QStringLiteral("FrmLancamentoDeTrocas"));
        QString turno;
        TUsuarioBO::RetornaTurnoAberturaCaixa(Troca->GetCodempresa(), usuario, 0, Troca->GetData(), turno);
        credito.SetCodturno(turno);
        TCreditosDaoImpl* dao = RetornaCreditosDao();
        return NovoCredito ? dao->Inserir(credito) : dao->Atualizar(credito);
    } catch (const std::exception& e) {
        // The empty prefix adds no opening sentence; the call raises, so no return follows it.
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::ExcluiCreditoTroca(const TTroca_cab* Troca)
{
    try {
        if (!Troca)
            return false;
        return RetornaCreditosDao()->Excluir(Troca->GetCodempresa(), kTipoDocumentoTroca, Troca->GetIdtroca(),
                                             Troca->GetCodcliente(), QStringLiteral("C"),
                                             kTipoDocumentoBaixaCredito, kDocumentoBaixaCredito);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::ExisteCreditoTroca(const TTroca_cab* Troca)
{
    try {
        if (!Troca)
            return false;
        return RetornaCreditosDao()->Existe(Troca->GetCodempresa(), kTipoDocumentoTroca, Troca->GetIdtroca(),
                                            Troca->GetCodcliente(), QStringLiteral("C"),
                                            kTipoDocumentoBaixaCredito, kDocumentoBaixaCredito);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Motivo is set only when a use is found. No header, no items and a true answer leave it as it
// came, so the caller should give it a starting value other than 0 and 1.
bool TTrocaBO::TrocaPodeSerAlterada(int& Motivo, const TTroca_cab* Troca)
{
    try {
        if (!Troca || !Troca->GetItens() || Troca->GetItens()->Count() == 0)
            return false;
        for (const TTroca_item* item : Troca->GetItens()->Itens()) {
            // One used item is enough to block the whole exchange. Blanks alone count as no
            // document, and this check comes first, so Motivo 0 wins when the credit was used too.
            if (!item->GetNumnf().trimmed().isEmpty() || !item->GetCodpedido().trimmed().isEmpty()) {
                Motivo = 0;
                return false;
            }
        }
        // The credit itself is a "C" row; its uses are looked for as "M" rows under the same
        // branch, exchange and customer.
        const auto usos = RetornaCreditosDao()->RetornarLista(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE "
                           "AND TIPOREGISTRO = 'M' AND TIPODOCUMENTO = :TIPODOCUMENTO"),
            {{QStringLiteral("CODEMPRESA"), Troca->GetCodempresa()},
             {QStringLiteral("DOCUMENTO"), Troca->GetIdtroca()},
             {QStringLiteral("CODCLIENTE"), Troca->GetCodcliente()},
             {QStringLiteral("TIPODOCUMENTO"), kTipoDocumentoTroca}}));
        if (!usos || usos->Count() == 0)
            return true;
        Motivo = 1;
        return false;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Counts distinct documents, not rows, in order of first appearance: rows 51/12, 51/12 and 50/7
// give Quantidade 2 and '51-12','50-7'. Without rows the results are 0 and an empty text.
void TTrocaBO::RetornaMovimentosCredito(int& Quantidade, const QString& Idtroca, QString& Documentos)
{
    try {
        Quantidade = 0;
        Documentos.clear();
        QStringList vistos;
        // A DAO of its own leaves the one handed out by RetornaCreditosDao alive.
        for (const auto& [tipo, documento] : TCreditosDaoImpl(conexao()).RetornaBaixasDocumento(Idtroca)) {
            const QString p = tipo + QLatin1Char('-') + documento;
            if (vistos.contains(p))
                continue;
            vistos << p;
            ++Quantidade;
        }
        QStringList citados;
        for (const QString& p : vistos)
            citados << QLatin1Char('\'') + p + QLatin1Char('\'');
        Documentos = citados.join(QLatin1Char(','));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}
