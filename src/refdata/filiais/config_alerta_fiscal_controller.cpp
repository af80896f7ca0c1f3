#include "refdata/filiais/config_alerta_fiscal_controller.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/conversao_texto.h"
#include "refdata/filiais/alerta_fiscal_dao.h"

#include <algorithm>

namespace {

TSQLConnection* conexaoAlerta() { return TConexao::getInstancia()->GetConexao(); }

// Day `Dia` of the month of `Referencia`; days the month lacks fall on its last day.
QDate diaDoMes(const QDate& Referencia, int Dia)
{
    const QDate inicio(Referencia.year(), Referencia.month(), 1);
    return inicio.addDays(std::clamp(Dia, 1, inicio.daysInMonth()) - 1);
}

}  // namespace

TConfigAlertaFiscalController* TConfigAlertaFiscalController::getInstancia()
{
    static TConfigAlertaFiscalController instancia;
    return &instancia;
}

std::unique_ptr<TConfiguraalertafiscal> TConfigAlertaFiscalController::BuscaConfiguracao(const QString& CodEmpresa)
{
    return TConfiguraalertafiscalDAO(conexaoAlerta())
        .Busca(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}

std::unique_ptr<TColUsuarioalertafiscal> TConfigAlertaFiscalController::ListaUsuarios(const TCondicaoSQL& Filtro)
{
    return TUsuarioalertafiscalDAO(conexaoAlerta()).Lista(Filtro);
}

std::unique_ptr<TLogalertafiscal> TConfigAlertaFiscalController::BuscaLog(const QString& CodEmpresa, const QString& MesAno)
{
    return TLogalertafiscalDAO(conexaoAlerta())
        .Busca(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA\nAND MESANO = :MESANO"),
                            {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("MESANO"), MesAno}}));
}

bool TConfigAlertaFiscalController::Grava(TConfiguraalertafiscal& Configuracao, TColUsuarioalertafiscal* Usuarios)
{
    TConexao* conexao = TConexao::getInstancia();
    try {
        conexao->IniciarTransacao();
        TConfiguraalertafiscalDAO daoConfiguracao(conexao->GetConexao());
        TUsuarioalertafiscalDAO daoUsuarios(conexao->GetConexao());
        if (const auto existente = BuscaConfiguracao(Configuracao.GetCodempresa()))
            Configuracao.SetId(existente->GetId());
        if (Configuracao.GetId() != 0) {
            daoConfiguracao.Altera(Configuracao);
            daoUsuarios.ExcluiPorConfiguracao(Configuracao.GetId());
        } else {
            daoConfiguracao.Insere(Configuracao);
        }
        if (Usuarios) {
            for (int i = 0; i < Usuarios->Count(); ++i)
                Usuarios->GetItem(i)->SetIdConfiguraAlertaFiscal(Configuracao.GetId());
            daoUsuarios.InsereLista(*Usuarios);
        }
        conexao->ConfirmarTransacao();
        return true;
    } catch (const std::exception& e) {
        try {
            conexao->CancelarTransacao();
        } catch (const std::exception&) {
        }
        throw Exception(QStringLiteral("Falha ao gravar os dados de Configuração de Alerta Fiscal.") + MensagemDe(e));
    }
}

void TConfigAlertaFiscalController::VerificaAlertaFiscal(const QString& CodEmpresa)
{
    const auto configuracao = BuscaConfiguracao(CodEmpresa);
    if (!configuracao || configuracao->GetId() <= 0)
        return;
    const auto usuarios = ListaUsuarios(TCondicaoSQL(QStringLiteral("USUARIOALERTAFISCAL.ID_CONFIGURAALERTAFISCAL = :ID"),
                                                     {{QStringLiteral("ID"), configuracao->GetId()}}));
    if (configuracao->GetAtivo() != 1 || configuracao->GetAlertaSintegra() != 1)
        return;

    const int dia = configuracao->GetDiaInicioAlerta();
    const QDate primeiroAlerta = conversaoTexto::converterData(
        QString::number(dia).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') + configuracao->GetMesAnoInicioAlerta());
    const QDate hoje = relogio::hoje();
    if (hoje < primeiroAlerta)
        return;

    QDate abertura;
    QDate referencia;
    if (QString::number(hoje.day()).rightJustified(2, QLatin1Char('0'))
        < QString::number(dia).rightJustified(2, QLatin1Char('0'))) {
        abertura = diaDoMes(hoje.addMonths(-1), dia);
        referencia = hoje.addMonths(-2);
    } else {
        abertura = diaDoMes(hoje, dia);
        referencia = hoje.addMonths(-1);
    }
    const QDate fechamento = abertura.addMonths(1).addDays(-1);

    if (BuscaLog(CodEmpresa, referencia.toString(QStringLiteral("MM/yyyy"))))
        return;
    if (hoje < abertura || hoje > fechamento)
        return;
    if (!usuarios)
        return;
    const QString logado = sessaoAtual::nomeUsuario();
    for (int i = 0; i < usuarios->Count(); ++i) {
        if (usuarios->GetItem(i)->GetUsuario() == logado) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("ALERTA DE GERAÇÃO DO ARQUIVO SINTEGRA\r\rO arquivo do Sintegra referente ao mês \"")
                + FMesExtenso(referencia.month())
                + QStringLiteral("\" deve ser gerado.\rUtilize a rotina de geração do Sintegra dos módulos Livros, "
                                 "\rSintegra ou Retaguarda ECF para efetuar a geração do arquivo."));
            return;
        }
    }
}
