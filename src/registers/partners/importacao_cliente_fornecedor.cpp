/*
 * Lets a dialog pick a customer and copies that customer's data into the supplier screen. The
 * check of the code box shows the customer's name or refuses the code, and OK does its own
 * reading, so it doesn't depend on the check having run. The dialog must report its keys before
 * the code box is left, because leaving it checks the code only after Enter. The supplier screen
 * is first touched once the customer's row has been found.
 */
#include "registers/partners/importacao_cliente_fornecedor.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "registers/partners/visao_cad_forne.h"

#include <QHash>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterImportCliente = 13;
const QString kClienteNaoCadastradoImport = u"Cliente não cadastrado !"_s;
const QString kMascaraCnpjImportCliente = u"99.999.999/9999-99;0;_"_s;
const QString kMascaraCpfImportCliente = u"999.999.999-99;0;_"_s;

// The customer's code as CLIENTE keeps it: 8 digits.
QString codigoImportCliente(const QString& Texto)
{
    return FStrZero(Texto.trimmed(), 8);
}

}  // namespace

TImportacaoClienteFornecedor::TImportacaoClienteFornecedor(IVisaoImportCliente& Dialogo, IVisaoCadForne& Tela,
                                                           TSQLConnection* Conexao,
                                                           std::function<void()> ReabrirCidades)
    : dialogo_(Dialogo), tela_(Tela), conexao_(Conexao), reabrirCidades_(std::move(ReabrirCidades))
{
}

void TImportacaoClienteFornecedor::CodClienteChange()
{
    if (dialogo_.Texto(u"CodCliente"_s).isEmpty())
        dialogo_.DefinirTexto(u"MostraCliente"_s, QString());
}

void TImportacaoClienteFornecedor::CodClienteExit()
{
    // Leaving by mouse or another key skips the check, so neither the search nor an alert gets in
    // the user's way.
    if (UltimaTecla == kEnterImportCliente)
        CodClienteExit2();
    // An Enter already handled must not count for a later exit made without a key.
    UltimaTecla = 0;
}

bool TImportacaoClienteFornecedor::CodClienteExit2()
{
    if (dialogo_.Texto(u"CodCliente"_s).trimmed().isEmpty()) {
        QString codigo;
        QString nome;
        // A search that reports success with a blank code counts as nothing chosen.
        if (dialogo_.PesquisarCliente(codigo, nome) && !codigo.trimmed().isEmpty()) {
            dialogo_.DefinirTexto(u"CodCliente"_s, codigo.trimmed());
            dialogo_.DefinirTexto(u"MostraCliente"_s, nome);
        } else {
            dialogo_.Focar(u"CodCliente"_s);
        }
    }
    // Read again because the search may have filled the box. If it is still empty the answer is
    // true: choosing nobody is no refusal.
    const QString texto = dialogo_.Texto(u"CodCliente"_s).trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = codigoImportCliente(texto);
    dialogo_.DefinirTexto(u"CodCliente"_s, codigo);
    CodClientePesquisado = codigo;
    // Only a missing value means no such customer; a customer with a blank name passes.
    const std::optional<QString> nome = TClienteDao(conexao_).RetornaNome(codigo);
    if (!nome) {
        TMessageUtil::MostrarAlerta(kClienteNaoCadastradoImport);
        dialogo_.Focar(u"CodCliente"_s);
        return false;
    }
    dialogo_.DefinirTexto(u"MostraCliente"_s, nome->trimmed());
    NomeClientePesquisado = nome->trimmed();
    return true;
}

void TImportacaoClienteFornecedor::BtOkClick()
{
    // Padded here too, since OK can come before the check: "123" is looked up as "00000123".
    const QString codigo = codigoImportCliente(dialogo_.Texto(u"CodCliente"_s));
    const QHash<QString, QVariant> linha = TClienteDao(conexao_).ColunasDoCliente(codigo);
    // A code of no customer would copy blanks over what the user typed.
    if (linha.isEmpty()) {
        TMessageUtil::MostrarAlerta(kClienteNaoCadastradoImport);
        dialogo_.Focar(u"CodCliente"_s);
        return;
    }
    // A null or absent column gives an empty text, which then empties the matching control.
    const auto valor = [&linha](const char* Coluna) {
        return linha.value(QString::fromLatin1(Coluna)).toString().trimmed();
    };

    tela_.DefinirTexto(u"CodCliente"_s, valor("CODCLIENTE"));
    tela_.DefinirTexto(u"MostraCliente"_s, valor("NOME"));
    tela_.DefinirTexto(u"Nome"_s, valor("NOME"));
    tela_.DefinirTexto(u"NomeFantasia"_s, valor("NOMEFANTASIA"));
    tela_.DefinirTexto(u"Endereco"_s, valor("ENDERECO"));
    tela_.DefinirTexto(u"Bairro"_s, valor("BAIRRO"));
    tela_.DefinirTexto(u"Cep"_s, valor("CEP"));
    tela_.DefinirTexto(u"Estado"_s, valor("ESTADO"));

    // The NF-e address of the complement, where it has one, is the street.
    const QHash<QString, QString> nfe = TCompclieDao(conexao_).EnderecoNfe(codigo);
    // Each part replaces the screen's text on its own, so a complement with only a number keeps
    // the street from CLIENTE.
    if (const QString rua = nfe.value(u"ENDERECONFE"_s).trimmed(); !rua.isEmpty())
        tela_.DefinirTexto(u"Endereco"_s, rua);
    if (const QString numero = nfe.value(u"NUMERONFE"_s).trimmed(); !numero.isEmpty())
        tela_.DefinirTexto(u"Numero"_s, numero);
    if (const QString complemento = nfe.value(u"COMPLEMENTONFE"_s).trimmed(); !complemento.isEmpty())
        tela_.DefinirTexto(u"Complemento"_s, complemento);

    // Estado and CodCidade must both be set before the callback, which reads the cities of the one
    // and shows the other.
    tela_.DefinirTexto(u"CodCidade"_s, valor("CODCIDADE"));
    if (reabrirCidades_)
        reabrirCidades_();

    for (const auto& [controle, coluna] :
         {std::pair{u"Fone"_s, "FONE"}, std::pair{u"Fax"_s, "FAX"}, std::pair{u"Celular"_s, "CELULAR"}}) {
        // The mask goes first, so the formatted number isn't forced into an earlier one.
        tela_.DefinirMascara(controle, QString());
        tela_.DefinirTexto(controle, FFormataTelefone(valor(coluna)));
    }

    // Only the digits are kept, as the mask supplies the punctuation: "12.345.678/0001-90" becomes
    // "12345678000190".
    QString documento = valor("CGCCPF");
    documento.remove(u'.').remove(u'-').remove(u'/');
    documento = documento.trimmed();
    // Anything but a person ("F"), an empty type too, is a company; the
    // type's code and its list agree.
    const bool fisica = valor("PESSOA_FJ") == u"F"_s;
    tela_.DefinirTexto(u"CodTipoPes"_s, fisica ? u"F"_s : u"J"_s);
    tela_.DefinirTexto(u"MostraTipoPes"_s, fisica ? u"F"_s : u"J"_s);
    tela_.DefinirMascara(u"CGCCPF"_s, fisica ? kMascaraCpfImportCliente : kMascaraCnpjImportCliente);
    tela_.DefinirTexto(u"CGCCPF"_s, documento);

    tela_.DefinirTexto(u"InscEst"_s, valor("INSCEST"));
    tela_.DefinirTexto(u"Contato"_s, valor("CONTATO"));
    tela_.DefinirTexto(u"HomePage"_s, valor("HOMEPAGE"));
    tela_.DefinirTexto(u"EMail"_s, valor("EMAIL"));

    // Reached only after a full copy; a refused OK leaves the earlier choice in place.
    CodClientePesquisado.clear();
    NomeClientePesquisado.clear();
    tela_.Focar(u"CodTipo"_s);
    dialogo_.Fechar();
}

void TImportacaoClienteFornecedor::BtCancelarClick()
{
    dialogo_.Fechar();
}
