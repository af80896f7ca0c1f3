/*
 * Carries out the customer register's side buttons: prints the customer on screen, copies its
 * stored row to a secondary database, and hands labels, photos and product groups on to other
 * screens. TAcoesLateraisCliente reads the controls through the view and the window's port, while
 * TExportacaoCliente keeps the secondary database's settings and opens a connection when one is
 * needed. PreparaExportacao has to run before btExportarClick can do anything, since it creates
 * the exporter and decides whether the button shows. The printout takes the customer's fields from
 * the screen, unsaved edits included, whereas the export reads the row from the database, so the
 * two can differ.
 */
#include "registers/customers/acoes_laterais_cliente.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/relatorios/lista_texto.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "registers/customers/consultas_impressao_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <QDate>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether two database paths name one database: the same text (trimmed,
// upper-cased), or the same file on this machine.
bool acoesLateraisMesmoBanco(const QString& Um, const QString& Outro)
{
    // Text is compared first because a path that cannot be resolved on this machine, such as one
    // on a server, has no canonical form here. A path typed as "c:\dados\a.fdb " matches
    // "C:\DADOS\A.FDB" at this step.
    if (Um.trimmed().toUpper() == Outro.trimmed().toUpper())
        return true;
    const QString a = QFileInfo(Um.trimmed()).canonicalFilePath();
    // canonicalFilePath answers an empty string for a file that does not exist. Without the
    // isEmpty test two different paths unknown to this machine would compare equal and pass for
    // one database.
    return !a.isEmpty() && a == QFileInfo(Outro.trimmed()).canonicalFilePath();
}

const QString kAcoesLateraisSeparador = QString(16, u' ');

}  // namespace

// --- TExportacaoCliente

TExportacaoCliente::TExportacaoCliente(TCustomConnection* Local)
    : local_(Local), configuracao_(TConexao::BancoAdicional(u"DATABASEFISCAL"_s))
{
    // With no path, or with one that names the local database, ativa_ stays false. Exporting to
    // the same database would only write the row over itself.
    if (configuracao_.caminho.trimmed().isEmpty() ||
        acoesLateraisMesmoBanco(configuracao_.caminho, local_->ParamValue(u"Database"_s)))
        return;
    try {
        // A trial connection, opened and closed at once, shows that the target answers. The wait
        // for a slow server therefore falls on whoever constructs the object, and each later
        // export connects again.
        conectar()->Close();
        ativa_ = true;
    } catch (const std::exception&) {
        // A secondary database that does not answer is no target.
    }
}

// Hands the caller a new connection that is already open and that the caller owns. A failure to
// open raises: the constructor turns it into an inactive export, while Exportar lets it through.
std::unique_ptr<TSQLConnection> TExportacaoCliente::conectar() const
{
    auto conexao = std::make_unique<TSQLConnection>();
    conexao->DriverName = u"Interbase"_s;
    conexao->LoginPrompt = false;
    conexao->DefinirBanco(configuracao_.caminho.trimmed(), configuracao_.usuario.trimmed(),
                          configuracao_.senha.trimmed());
    conexao->Params << u"ServerCharSet=WIN1252"_s;
    conexao->Open();
    return conexao;
}

void TExportacaoCliente::Exportar(const QString& CodCliente)
{
    // The local row is read before the secondary connection is opened, so a failing read leaves
    // nothing to close.
    const QHash<QString, QVariant> colunas = TClienteDao(local_).ColunasDoCliente(CodCliente);
    const std::unique_ptr<TSQLConnection> remota = conectar();
    try {
        remota->ExecutarEmTransacao([&] {
            TClienteDao dao(remota.get());
            // The existence test runs in the same transaction as the write it decides, so both
            // work on one view of the secondary table.
            if (dao.ExisteCodigo(CodCliente))
                dao.AtualizaColunas(CodCliente, colunas);
            else
                dao.InsereColunas(colunas);
        });
    } catch (...) {
        // The connection is closed on the failing path too, and the exception goes on unchanged
        // for btExportarClick to show.
        remota->Close();
        throw;
    }
    remota->Close();
}

// --- TAcoesLateraisCliente

TAcoesLateraisCliente::TAcoesLateraisCliente(IVisaoCadClie& Visao, IPortaAcoesLateraisCliente& Porta,
                                             TEstadoCadClie& Estado, QString& GruposProduto,
                                             TCustomConnection* Conexao)
    : visao_(Visao), porta_(Porta), estado_(Estado), gruposProduto_(GruposProduto), conexao_(Conexao)
{
}

TAcoesLateraisCliente::~TAcoesLateraisCliente() = default;

QString TAcoesLateraisCliente::texto(const QString& Controle) const
{
    return visao_.Texto(Controle);
}

void TAcoesLateraisCliente::PreparaExportacao()
{
    // Each call builds a new exporter, and with it makes a new trial connection, so the button
    // shows what was true at this moment and not at the click.
    exportacao_ = std::make_unique<TExportacaoCliente>(conexao_);
    visao_.Mostrar(u"btExportar"_s, exportacao_->Ativa());
}

bool TAcoesLateraisCliente::ExportacaoAtiva() const
{
    // The pointer is null until PreparaExportacao has run, and that counts as inactive.
    return exportacao_ && exportacao_->Ativa();
}

void TAcoesLateraisCliente::BtImprimirClick()
{
    TListaTexto lista;
    lista.Configuracao = u"FCadClie"_s;
    lista.Largura = 80;
    lista.Titulo = u"Relatório de Cliente"_s;
    lista.Direita = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    // The lines are produced through a callback that uses this object, so it has to stay alive
    // while listaTexto::imprimir runs.
    lista.Corpo = [this](ISaidaListaTexto& Saida) { PImprimeCliente(Saida); };
    listaTexto::imprimir(lista);
}

void TAcoesLateraisCliente::PImprimeCliente(ISaidaListaTexto& Saida)
{
    // Fim is handed on to ImprimeTexto. The two calls that pass false are followed by text further
    // right: column 2 then 40 for the dates, 2 then 15 for the dependents.
    const auto linha = [&Saida](const QString& Texto, int Coluna, bool Fim = true) {
        Saida.ImprimeTexto(QString(), Texto, Coluna, Fim);
    };
    const auto vazio = [](const QString& Texto) { return Texto.trimmed().isEmpty(); };
    const QString cod = texto(u"CodCliente"_s);

    linha(u"Código.....: "_s + cod, 2);
    QString nome = u"Nome.......: "_s + texto(u"Nome"_s);
    const QString nascimento = texto(u"Dt_Nascimento"_s);
    QString digitos = nascimento;
    digitos.remove(u'/').remove(u' ');
    // A blank date box can still hold its mask's slashes, so the digits decide: "  /  /    "
    // leaves nothing and is skipped, while "05/03/1980" leaves "05031980" and is printed.
    if (!digitos.isEmpty() && nascimento.trimmed() != u"/  /"_s)
        nome += u"     Data Nascimento: "_s + nascimento;
    linha(nome, 2);
    linha(u"Tipo Pessoa: "_s + porta_.TextoExibido(u"MostraTipoPes"_s), 2);
    linha(u"CNPJ/CPF.: "_s + texto(u"CGCCPF"_s) + u"     Insc. Est.: "_s + texto(u"InscEst"_s), 2);
    linha(u" "_s, 2);
    linha(u"Cliente desde....: "_s + texto(u"Dt_Cadastro"_s), 2, false);
    linha(u"Renovar em: "_s + texto(u"Dt_ValCad"_s), 40);
    linha(u"Limite de Crédito: "_s + texto(u"LimiteCredito"_s), 2);
    linha(kAcoesLateraisSeparador, 2);
    if (!vazio(texto(u"NomeFantasia"_s))) {
        linha(u"Nome Fantasia.: "_s + texto(u"NomeFantasia"_s), 2);
        linha(kAcoesLateraisSeparador, 2);
    }
    linha(u"Endereço: "_s + texto(u"Endereco"_s) + u"         CEP: "_s + texto(u"Cep"_s), 2);
    linha(texto(u"Bairro"_s) + u" - "_s + porta_.TextoExibido(u"MostraCidade"_s) + u" - "_s + texto(u"Estado"_s), 12);
    linha(u"Fone....: "_s + texto(u"Fone"_s) + u"           Fax: "_s + texto(u"Fax"_s), 2);
    // The free fields come in pairs, EdCampoLivre1 to EdCampoLivre10 with the values and
    // CampoLivre1 to CampoLivre10 with the labels. A blank value drops the whole line, label
    // included.
    for (int i = 1; i <= 10; ++i) {
        const QString valor = texto(u"EdCampoLivre%1"_s.arg(i));
        if (!vazio(valor))
            linha(texto(u"CampoLivre%1"_s.arg(i)) + u"....: "_s + valor, 2);
    }
    linha(u"Contato.: "_s + texto(u"Contato"_s), 2);
    linha(kAcoesLateraisSeparador, 2);
    for (const auto& [rotulo, lista] :
         {std::pair{u"Status........: "_s, u"MostraStatus"_s}, std::pair{u"Segmento......: "_s, u"MostraSegmento"_s},
          std::pair{u"Vendedor......: "_s, u"MostraVendedor"_s},
          std::pair{u"Transportadora: "_s, u"MostraTransportadora"_s},
          std::pair{u"Prazo de Pagto: "_s, u"MostraPrazo"_s},
          std::pair{u"Conta Contábil: "_s, u"MostraContaContabil"_s}}) {
        const QString mostrado = porta_.TextoExibido(lista);
        if (!vazio(mostrado))
            linha(rotulo + mostrado, 2);
    }
    if (!vazio(texto(u"EMail"_s)))
        linha(u"E-mail........: "_s + texto(u"EMail"_s), 2);
    const QString fornecedor = texto(u"CodFornec"_s).trimmed();
    if (visao_.Visivel(u"CodFornec"_s) && !fornecedor.isEmpty()) {
        // The name is looked up by the code on screen. When none is found, the code is printed
        // alone, without the slash.
        const std::optional<QString> nomeFornecedor = TConsultasImpressaoCliente(conexao_).NomeFornecedor(fornecedor);
        linha(u"Fornecedor....: "_s + fornecedor + (nomeFornecedor ? u" / "_s + *nomeFornecedor : QString()), 2);
    }
    if (!vazio(texto(u"HomePage"_s)))
        linha(u"Home Page.....: "_s + texto(u"HomePage"_s), 2);
    if (!vazio(texto(u"Observacao"_s)))
        linha(u"Observação....: "_s + texto(u"Observacao"_s), 2);
    linha(kAcoesLateraisSeparador, 2);
    if (!vazio(texto(u"EnderecoCob"_s))) {
        linha(u"Endereco de Cobrança: "_s + texto(u"EnderecoCob"_s) + u"     CEP: "_s + texto(u"CepCob"_s), 2);
        linha(texto(u"BairroCob"_s) + u" - "_s + porta_.TextoExibido(u"MostraCidadeCob"_s) + u" - "_s +
                  texto(u"EstadoCob"_s),
              24);
    }
    linha(kAcoesLateraisSeparador, 2);
    if (!vazio(texto(u"EnderecoEnt"_s))) {
        linha(u"Endereco de Entrega: "_s + texto(u"EnderecoEnt"_s) + u"     CEP: "_s + texto(u"CepEnt"_s), 2);
        linha(texto(u"BairroEnt"_s) + u" - "_s + porta_.TextoExibido(u"MostraCidadeEnt"_s) + u" - "_s +
                  texto(u"EstadoEnt"_s),
              23);
    }
    linha(kAcoesLateraisSeparador, 2);
    // The dependents are read from the database by the customer's code, not taken from the screen.
    const QList<QPair<QString, QString>> dependentes = TConsultasImpressaoCliente(conexao_).Dependentes(cod);
    if (!dependentes.isEmpty()) {
        // The label has 13 characters and starts at column 2, so the first name at column 15
        // follows it directly and the others line up under it.
        linha(u"Dependentes: "_s, 2, false);
        for (const auto& [nomeDependente, parentesco] : dependentes)
            linha(nomeDependente + u" - "_s + parentesco, 15);
    }
}

void TAcoesLateraisCliente::btExportarClick()
{
    if (!ExportacaoAtiva())
        return;
    // A std::exception from the export ends in a message, and the return keeps the success message
    // from following it.
    try {
        exportacao_->Exportar(texto(u"CodCliente"_s).trimmed());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a exportação do cliente:\r"_s + MensagemDe(e));
        return;
    }
    TMessageUtil::MostrarAlerta(u"Dados exportados com sucesso."_s);
}

void TAcoesLateraisCliente::BtEtiquetaClick()
{
    if (const auto& abrir = Registro<AbridorSelecaoEtiquetas>::atual())
        abrir();
    else
        TMessageUtil::MostrarAlerta(u"Rotina não implementada!"_s);
}

void TAcoesLateraisCliente::BtIncluirFotoClick()
{
    porta_.AbrirFotosCliente(texto(u"CodCliente"_s).trimmed(), texto(u"Nome"_s), estado_.Opcao,
                             porta_.NivelAcessoCadastro());
}

void TAcoesLateraisCliente::btGruProdClick()
{
    // gruposProduto_ refers to the string the record itself holds, so the choice changes the
    // record at once, with no copy to hand back. A cancelled selection returns the value passed in
    // and so changes nothing.
    gruposProduto_ = porta_.SelecionarGruposProduto(gruposProduto_);
}
