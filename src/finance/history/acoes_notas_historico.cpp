#include "finance/history/acoes_notas_historico.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/sessao/valores_login.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/notas_historico.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "nfse/support/imprime_nfse.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNaoEletronica = u"A nota fiscal selecionada não é eletrônica. Para consultar, acesse a rotina de nota "
                               "fiscal simulada no menu de consultas do módulo Fatura."_s;
const QString kNaoPertence = u"O documento selecionado não pertence à filial logada."_s;
const QString kNotaNaoPertence = u"Nota Fiscal selecionada não pertence à filial logada."_s;
const QString kTipoNF =
    u"O documento selecionado é do tipo \"NF\", mas não é oriundo de uma nota fiscal ou não pertence à filial logada."_s;

QString naoAutorizada(bool Enviar)
{
    return u"Nota fiscal não foi autorizada, DANFE não poderá ser "_s + (Enviar ? u"enviado."_s : u"impresso."_s);
}

QString filialLogada()
{
    return ValoresLogin().FilialLogada;
}

// The row's company as the menu reads it: the first two characters of the
// trimmed "Emp".
QString empresaLinha(const TOrigemNotasHistorico& Origem)
{
    return Origem.Emp.trimmed().left(2);
}

}  // namespace

TAcoesNotasHistorico::TAcoesNotasHistorico(TSQLConnection* Conexao, QString CodCliente)
    : conexao_(Conexao), codCliente_(std::move(CodCliente)), consultas_(Conexao)
{
}

TItensFiscaisHistorico TAcoesNotasHistorico::ItensMenu(const TOrigemNotasHistorico& Origem)
{
    TItensFiscaisHistorico itens;
    TNotasDocumento notas;
    if (Origem.DeVencimentos)
        FBuscaNotasDocumento(consultas_, codCliente_, empresaLinha(Origem), Origem.Documento, Origem.Emissao, true,
                             {}, {}, {}, notas);
    else if (Origem.NotaAtual)
        FBuscaNotasDocumento(consultas_, codCliente_, Origem.NotaAtual->CodEmpresa, {}, {}, false, {},
                             Origem.NotaAtual->NumNF, Origem.NotaAtual->Serie, notas);
    for (const QString& tipo : notas.Tipos) {
        if (tipo == u"NFSe"_s)
            itens.DanfeNFSe = itens.Email = true;
        else if (tipo == u"NFe"_s)
            itens.DanfeNFe = itens.Email = true;
    }
    return itens;
}

std::optional<TNotaFiscalHistorico> TAcoesNotasHistorico::localiza(const QString& Numero, const QString& Serie)
{
    if (!notas_)
        notas_ = consultas_.NotasFiscais(codCliente_, filialFiltroHistorico(), false);
    for (const TNotaFiscalHistorico& n : *notas_)
        if (n.NumNF == Numero && n.Serie == Serie)
            return n;
    return std::nullopt;
}

bool TAcoesNotasHistorico::FValidaNotaEletronica(const QString& CodEmpresa, const QString& Numero,
                                                 const QString& Serie, bool Enviar)
{
    QDir().mkpath(caminhos::mapearCaminho(u"C:\\ArqNFe"_s));
    const QString tipo = FTipoNotaSerie(Serie, {});
    if (tipo != u"NFSe"_s) {
        const TAutorizacaoNota nfe = consultas_.AutorizacaoNFe(CodEmpresa, Numero, Serie);
        if (!nfe.Encontrada && nfe.Protocolo.isEmpty()) {
            TMessageUtil::MostrarAlerta(kNaoEletronica);
            return false;
        }
        if (nfe.Status != u"A"_s && nfe.Status != u"T"_s && nfe.Status != u"G"_s) {
            TMessageUtil::MostrarAlerta(naoAutorizada(Enviar));
            return false;
        }
        return true;
    }
    const TAutorizacaoNota nfse = consultas_.AutorizacaoNFSe(CodEmpresa, Numero, Serie);
    if (!nfse.Encontrada && nfse.Protocolo.isEmpty()) {
        TMessageUtil::MostrarAlerta(kNaoEletronica);
        return false;
    }
    if (nfse.Status != u"4"_s && nfse.Status != u"5"_s) {
        TMessageUtil::MostrarAlerta(naoAutorizada(Enviar));
        return false;
    }
    if (Enviar)
        Registro<IServicosNFSe>::exigido().EnviarEmailNFSe(conexao_, CodEmpresa, nfse.NumeroNFSe, Numero, Serie);
    else
        TDmImprimeNFSe(conexao_).ImprimirNFSe(CodEmpresa, {}, nfse.NumeroNFSe, Numero, Serie);
    return false;
}

void TAcoesNotasHistorico::enviaNFe(const QString& Numero, const QString& Serie, bool Enviar)
{
    // The send service prints the stored DANFE (a reprint) or mails it to
    // the customer (a re-send); a failure comes back as its text.
    const QString erro = Registro<IEnvioNFe>::exigido().GeraDanfe(Numero, Serie, !Enviar, Enviar);
    if (!erro.isEmpty())
        TMessageUtil::MostrarAlerta(erro);
}

void TAcoesNotasHistorico::acaoNotaAtual(const TNotaFiscalHistorico& Nota, bool Enviar)
{
    if (!Nota.CodEmpresa.trimmed().isEmpty() && Nota.CodEmpresa != filialLogada()) {
        TMessageUtil::MostrarAlerta(kNotaNaoPertence);
        return;
    }
    if (FValidaNotaEletronica(Nota.CodEmpresa, Nota.NumNF, Nota.Serie, Enviar))
        enviaNFe(Nota.NumNF, Nota.Serie, Enviar);
}

void TAcoesNotasHistorico::ReImprimirDanfe(const TOrigemNotasHistorico& Origem)
{
    if (!Origem.DeVencimentos) {
        if (Origem.NotaAtual)
            acaoNotaAtual(*Origem.NotaAtual, false);
        return;
    }
    const QString numero = Origem.Documento.trimmed().left(8);
    const QString empresa = empresaLinha(Origem);
    TNotasDocumento notas;
    if (!FBuscaNotasDocumento(consultas_, codCliente_, filialLogada(), numero, Origem.Emissao, true, u"NFe"_s, {}, {},
                              notas)) {
        TMessageUtil::MostrarAlerta(Origem.TD.trimmed() != u"NF"_s
                                        ? u"O documento selecionado não é uma nota fiscal, ou não pertence à filial "
                                          "logada."_s
                                        : kTipoNF);
        return;
    }
    if (!empresa.isEmpty() && empresa != filialLogada()) {
        TMessageUtil::MostrarAlerta(kNaoPertence);
        return;
    }
    // An invoice the customer's list does not hold (another customer's
    // invoice of several orders) is still the one the search found, of the
    // logged branch: that one is printed, never the list's current row.
    const std::optional<TNotaFiscalHistorico> nota = localiza(notas.Numero, notas.Serie);
    const QString empresaNota = nota ? nota->CodEmpresa : filialLogada();
    if (FValidaNotaEletronica(empresaNota, notas.Numero, notas.Serie, false))
        enviaNFe(notas.Numero, notas.Serie, false);
}

void TAcoesNotasHistorico::ReImprimirDanfeNFSe(const TOrigemNotasHistorico& Origem)
{
    if (!Origem.DeVencimentos) {
        if (Origem.NotaAtual)
            FValidaNotaEletronica(Origem.NotaAtual->CodEmpresa, Origem.NotaAtual->NumNF, Origem.NotaAtual->Serie,
                                  false);
        return;
    }
    const QString numero = Origem.Documento.trimmed().left(8);
    TNotasDocumento notas;
    if (!FBuscaNotasDocumento(consultas_, codCliente_, filialLogada(), numero, Origem.Emissao, true, u"NFSe"_s, {},
                              {}, notas)) {
        TMessageUtil::MostrarAlerta(Origem.TD.trimmed() != u"NF"_s
                                        ? u"O documento selecionado não é uma nota fiscal ou não pertence à filial "
                                          "logada."_s
                                        : kTipoNF);
        return;
    }
    const std::optional<TNotaFiscalHistorico> nota = localiza(notas.Numero, notas.Serie);
    FValidaNotaEletronica(nota ? nota->CodEmpresa : filialLogada(), notas.Numero, notas.Serie, false);
}

void TAcoesNotasHistorico::ReenviarEmail(const TOrigemNotasHistorico& Origem)
{
    if (!Origem.DeVencimentos) {
        if (Origem.NotaAtual)
            acaoNotaAtual(*Origem.NotaAtual, true);
        return;
    }
    const QString numero = Origem.Documento.trimmed().left(8);
    const QString empresa = empresaLinha(Origem);
    TNotasDocumento notas;
    if (!FBuscaNotasDocumento(consultas_, codCliente_, filialLogada(), numero, Origem.Emissao, true, {}, {}, {},
                              notas)) {
        TMessageUtil::MostrarAlerta(Origem.TD.trimmed() != u"NF"_s
                                        ? u"O documento selecionado não é uma nota fiscal ou não pertence à filial "
                                          "logada."_s
                                        : kTipoNF);
        return;
    }
    for (qsizetype i = 0; i < notas.Numeros.size(); ++i) {
        const std::optional<TNotaFiscalHistorico> nota = localiza(notas.Numeros.at(i), notas.Series.at(i));
        if (!nota)
            continue;
        if (!empresa.isEmpty() && empresa != filialLogada()) {
            TMessageUtil::MostrarAlerta(kNaoPertence);
            return;
        }
        if (FValidaNotaEletronica(nota->CodEmpresa, nota->NumNF, nota->Serie, true))
            enviaNFe(nota->NumNF, nota->Serie, true);
    }
}
