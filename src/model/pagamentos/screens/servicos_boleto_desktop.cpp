#include "model/pagamentos/screens/servicos_boleto_desktop.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "model/pagamentos/screens/escolha_banco_boleta.h"
#include "printing/screens/tela_imp.h"

#include <QPainter>
#include <QPrinter>

void TServicosBoletoDesktop::Registrar(TSQLConnection* Conexao)
{
    static TServicosBoletoDesktop servicos(Conexao);
    Registro<IServicosBoleto>::registrar(&servicos);
}

bool TServicosBoletoDesktop::FEscolheConta(const QString& CodDocto, int Modo, TContaBoleto& Conta)
{
    TfEscolhaBancoBoleta dialogo(conexao_ ? conexao_ : TConexao::getInstancia()->GetConexao());
    dialogo.CodDocto = CodDocto;
    return dialogo.FEscolheConta(Conta.CodBanco, Conta.Agencia, Conta.Conta, Conta.VariacaoCarteira, Conta.NoConvenio,
                                 Conta.Carteira, Conta.Modelo, Modo);
}

QString TServicosBoletoDesktop::EscolheDestino()
{
    TTelaImp* tela = TTelaImp::TelaImp();
    const QString titulo = tela->windowTitle();
    tela->setWindowTitle(QStringLiteral("Boleto Bancário - ") + titulo);
    tela->BloqueiaConfiguracao = true;
    QString opcao;
    try {
        opcao = tela->Executar();
    } catch (...) {
        tela->setWindowTitle(titulo);
        tela->BloqueiaConfiguracao = false;
        throw;
    }
    tela->setWindowTitle(titulo);
    tela->BloqueiaConfiguracao = false;
    return opcao;
}

bool TServicosBoletoDesktop::EnviarEmail(const QString&, const QString&, const QString&, const QString&,
                                         QString& Falha)
{
    Falha = QStringLiteral("Rotina não implementada!");
    return false;
}

void TServicosBoletoDesktop::ImprimirBoletos(const std::vector<TgbTitulo>& Titulos, const QString& Impressora,
                                             bool Visualizar)
{
    if (Visualizar)
        throw Exception(QStringLiteral("Rotina não implementada!"));
    if (Titulos.empty())
        return;
    QPrinter impressora(QPrinter::HighResolution);
    if (!Impressora.trimmed().isEmpty())
        impressora.setPrinterName(Impressora.trimmed());
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw Exception(QStringLiteral("Não foi possível abrir a impressora dos boletos."));
    const double escala = impressora.resolution() / 25.4;
    for (size_t i = 0; i < Titulos.size(); ++i) {
        if (i > 0)
            impressora.newPage();
        Titulos[i].Desenhar(pintor, escala);
    }
    pintor.end();
}
