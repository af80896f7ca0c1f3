/*
 * Builds the customer search list and finds the neighbours of the customer shown. BtPesqClick
 * prepares the base statement and the grid's columns, BtLocalizarClick turns them into a filtered
 * query, and the paginator reads its rows into the data set that the status text and Voltacons
 * consult. A search made before the list was prepared prepares it first. Browsing to the previous
 * or next customer queries the database directly and does not touch the list.
 */
#include "registers/customers/pesquisa_clientes.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "shell/pesquisa/paginador_pesquisa.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// The list's columns when the configuration names none.
const QStringList kColunasCadastro = {u"CODCLIENTE"_s, u"NOME"_s, u"ENDERECO"_s, u"BAIRRO"_s,
                                      u"CODCIDADE"_s,  u"ESTADO"_s, u"CEP"_s,    u"CGCCPF"_s,
                                      u"FONE"_s,       u"DT_CADASTRO"_s, u"CLIBLOQUEADO"_s, u"ATIVO"_s};

}  // namespace

// The paginator keeps working on the data set created just before it. Members are initialised in
// declaration order, so consClie_ must stay declared ahead of paginador_; destruction then runs in
// reverse.
TPesquisaClientes::TPesquisaClientes(TCustomConnection* Conexao)
    : conexao_(Conexao), consultas_(Conexao), consClie_(std::make_unique<TClientDataSet>()),
      paginador_(std::make_unique<TPaginadorPesquisa>(Conexao, consClie_.get(), kTamanhoPagina))
{
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward declares.
TPesquisaClientes::~TPesquisaClientes() = default;

void TPesquisaClientes::BtPesqClick()
{
    TConfiguracaoColunas conf;
    try {
        conf = FLeConfiguracaoColunas(conexao_, u"CLIENTE"_s);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a abertura da configuração de pesquisa:\r"_s
                                    + MensagemDe(e) + u"\rEntre em contato com o suporte!"_s);
        // With a statement from an earlier opening, that one and its columns stay in use. On the
        // first opening there is nothing to keep, so the code goes on with the empty configuration
        // and the grid gets kColunasCadastro.
        if (!sqlBasePesquisa_.isEmpty()) {
            paginador_->Fechar();
            return;
        }
    }
    sqlBasePesquisa_ = consultas_.TextoBasePesquisa(conf.Campos);
    colunas_ = FColunasPesquisa(u"CLIENTE"_s, conf.Campos.isEmpty() ? kColunasCadastro : conf.Campos,
                                TMontadorColunas::Cliente);
    decimais_ = conf.Decimais;
    paginador_->Fechar();
}

bool TPesquisaClientes::cbTipoFiltroChange(int TipoFiltro)
{
    return TipoFiltro == static_cast<int>(TTipoFiltroCliente::Email);
}

bool TPesquisaClientes::BtLocalizarClick(int TipoFiltro, const QString& Texto)
{
    try {
        if (sqlBasePesquisa_.isEmpty())
            BtPesqClick();
        // An index outside the enum's range becomes kind 0: both -1 and a value above
        // TelefoneCelular search as the first kind, so the cast never yields an unknown one.
        const auto tipo = static_cast<TTipoFiltroCliente>(
            TipoFiltro >= 0 && TipoFiltro <= static_cast<int>(TTipoFiltroCliente::TelefoneCelular) ? TipoFiltro : 0);
        const QString texto = tipo == TTipoFiltroCliente::Email ? Texto.toLower() : Texto.toUpper();
        paginador_->Abrir(consultas_.ConsultaPesquisa(sqlBasePesquisa_, tipo, texto));
    } catch (const std::exception&) {
        // Closed before the message, so no rows of an earlier search stay behind it.
        paginador_->Fechar();
        TMessageUtil::MostrarErro(u"Erro na pesquisa de clientes."_s, nullptr, u"Erro"_s);
        return false;
    }
    if (consClie_->IsEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não existem clientes cadastrados com esses dados."_s, nullptr, u"Alerta"_s);
        return false;
    }
    return true;
}

bool TPesquisaClientes::EdtPesquisaExit(int UltimaTecla, int TipoFiltro, const QString& Texto)
{
    // 13 is the Enter key; leaving the field with Tab (9) or the mouse runs no search.
    if (UltimaTecla != 13 || Texto.isEmpty())
        return false;
    return BtLocalizarClick(TipoFiltro, Texto);
}

bool TPesquisaClientes::CarregarMais()
{
    return paginador_->CarregarMais();
}

QString TPesquisaClientes::TextoStatusLista() const
{
    // Active is tested first, so that IsEmpty is asked only of an open data set.
    if (!consClie_->Active() || consClie_->IsEmpty())
        return {};
    return u"Pressione <Enter> ou clique duas vezes para consultar os dados.     <ESC> Volta"_s;
}

QString TPesquisaClientes::Voltacons()
{
    QString codigo;
    if (consClie_->Active() && !consClie_->IsEmpty()) {
        // The code is read before the list closes, since the current row is lost with it. A code
        // of ten characters, "1234567890", comes back as "12345678"; without the field the result
        // is empty, and the list closes all the same.
        if (auto* campo = consClie_->FindField(u"CODCLIENTE"_s))
            codigo = campo->AsString().left(8);
    }
    paginador_->Fechar();
    return codigo;
}

void TPesquisaClientes::BtVoltarClick()
{
    paginador_->Fechar();
}

bool TPesquisaClientes::NavegaPorNome(const QString& Opcao, bool VeioDaPesquisa)
{
    // Opcao "C" with VeioDaPesquisa false gives code order; "C" with true, or another mode such as
    // "A", gives name order.
    return Opcao != u"C"_s || VeioDaPesquisa;
}

QString TPesquisaClientes::vizinho(bool Proximo, const QString& Opcao, bool VeioDaPesquisa, const QString& CodCliente,
                                   const QString& Nome)
{
    const QString codigo = NavegaPorNome(Opcao, VeioDaPesquisa)
                               ? consultas_.VizinhoPorNome(CodCliente, Nome, Proximo)
                               : consultas_.VizinhoPorCodigo(CodCliente, Proximo);
    // An empty code is the sign that no neighbour exists; it is returned after the warning, so
    // callers must test it before showing a customer.
    if (codigo.isEmpty())
        TMessageUtil::MostrarAlerta(Proximo ? u"Próximo cliente não encontrado."_s
                                            : u"Cliente anterior não encontrado."_s);
    return codigo;
}

QString TPesquisaClientes::BtAnteriorClick(const QString& Opcao, bool VeioDaPesquisa, const QString& CodCliente,
                                           const QString& Nome)
{
    return vizinho(false, Opcao, VeioDaPesquisa, CodCliente, Nome);
}

QString TPesquisaClientes::BtProximoClick(const QString& Opcao, bool VeioDaPesquisa, const QString& CodCliente,
                                          const QString& Nome)
{
    return vizinho(true, Opcao, VeioDaPesquisa, CodCliente, Nome);
}
