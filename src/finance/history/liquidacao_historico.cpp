/*
 * Guards the way from the receivables grid to the individual settlement screen. The screen is
 * reached through a registry, so the history needs only its interface. The checks run in order:
 * routine registered, screen not already open, user allowed, document of the logged branch.
 */
#include "finance/history/liquidacao_historico.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"

#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

bool TLiquidacaoHistorico::ItemVisivel()
{
    const QString sistema = ValoresLogin().CodigoSistema.trimmed();
    return sistema == u"KXC"_s || sistema == u"KWB"_s || sistema == u"KXE"_s || sistema == u"KWC"_s;
}

bool TLiquidacaoHistorico::ItemHabilitado(const QString& ModoCadastro, int LinhasGrade)
{
    return (ModoCadastro == u"C"_s || ModoCadastro == u"P"_s) && LinhasGrade > 1;
}

void TLiquidacaoHistorico::PEfetuaLiquidacao(const QString& CodCliente, bool PermiteLiquidar, const QString& Emp,
                                             const QString& TipoDocto, const QString& CodDocto,
                                             const std::function<void()>& Recarregar)
{
    ILiquidacaoIndividual* liquidacao = Registro<ILiquidacaoIndividual>::atual();
    if (!liquidacao) {
        TMessageUtil::MostrarAlerta(u"Rotina não implementada!"_s);
        return;
    }
    // Like the missing routine, an open screen ends the call without reloading the page.
    if (liquidacao->Aberta()) {
        TMessageUtil::MostrarAlerta(
            u"A tela de \"Liquidação Simples\" está aberta, feche-a para continuar."_s);
        return;
    }
    try {
        if (!PermiteLiquidar)
            TMessageUtil::MostrarAlerta(u"Usuário sem permissão para liquidação de documentos."_s);
        else if (Emp.trimmed() != ValoresLogin().FilialLogada)
            TMessageUtil::MostrarAlerta(
                u"Não é permitido fazer liquidação individual de documentos de outras filiais."_s);
        else
            liquidacao->Abrir(CodCliente, TipoDocto.trimmed(), CodDocto.trimmed());
    } catch (const EMovanta& e) {
        // The reload comes before the throw, since nothing after the throw would run; a failed
        // settlement still refreshes the page.
        if (Recarregar)
            Recarregar();
        throw Exception(e.Message() + u"\r\n"_s + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        if (Recarregar)
            Recarregar();
        // For standard exceptions the class name comes from typeid, whose text depends on the
        // compiler.
        throw Exception(MensagemDe(e) + u"\r\n"_s + QString::fromLatin1(typeid(e).name()));
    }
    // Reached after the screen closes and also after a refusal for permission or branch.
    if (Recarregar)
        Recarregar();
}
