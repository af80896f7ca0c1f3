/*
 * Lets a clerk choose a supplier in a dialog and copies that supplier's data into the fields of
 * the customer register. The key kept by the dialog decides whether leaving the code field
 * triggers the check, which pads the code, looks the supplier up and shows its name. OK reads the
 * code field and looks the supplier up again, so it does not depend on that check having run. Data
 * flows from the DAO's supplier object to the register's controls, and an unknown supplier stops
 * the copy before the first field is touched.
 */
#include "registers/customers/importacao_fornecedor_cliente.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "registers/customers/visao_cad_clie.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterImportFornec = 13;
const QString kFornecedorNaoCadastradoImport = u"Fornecedor não cadastrado !"_s;

// The supplier's code as FORNECE keeps it: 6 digits.
QString codigoImportFornec(const QString& Texto)
{
    return FStrZero(Texto.trimmed(), 6);
}

}  // namespace

TImportacaoFornecedorCliente::TImportacaoFornecedorCliente(IVisaoImportFornec& Dialogo, IVisaoCadClie& Tela,
                                                           IDestinoImportacaoFornecedor& Destino,
                                                           TSQLConnection* Conexao)
    : dialogo_(Dialogo), tela_(Tela), destino_(Destino), conexao_(Conexao)
{
}

void TImportacaoFornecedorCliente::CodFornecChange()
{
    if (dialogo_.Texto(u"CodFornec"_s).isEmpty())
        dialogo_.DefinirTexto(u"MostraFornec"_s, QString());
}

// Only Enter starts the check; leaving with another key or the mouse skips it. The key is reset
// after the check, because the check reads it too, and a kept Enter would make a later exit by
// mouse look like a confirmation.
void TImportacaoFornecedorCliente::CodFornecExit()
{
    if (UltimaTecla == kEnterImportFornec)
        FCodFornecExit2();
    UltimaTecla = 0;
}

bool TImportacaoFornecedorCliente::FCodFornecExit2()
{
    if (UltimaTecla == kEnterImportFornec && dialogo_.Texto(u"CodFornec"_s).trimmed().isEmpty()) {
        QString codigo;
        QString nome;
        // The chosen code is only put in the field here; it is read back below and goes through
        // the same padding and lookup as a typed one.
        if (dialogo_.PesquisarFornecedor(codigo, nome) && !codigo.trimmed().isEmpty()) {
            dialogo_.DefinirTexto(u"CodFornec"_s, codigo.trimmed());
            dialogo_.DefinirTexto(u"MostraFornec"_s, nome);
        } else {
            dialogo_.Focar(u"CodFornec"_s);
        }
    }
    // Still empty after a search without a choice, or when Enter was not the last key: this
    // returns true with no warning and no lookup.
    const QString texto = dialogo_.Texto(u"CodFornec"_s).trimmed();
    if (texto.isEmpty())
        return true;
    // A typed "42" becomes "000042", and the field shows the padded form.
    const QString codigo = codigoImportFornec(texto);
    dialogo_.DefinirTexto(u"CodFornec"_s, codigo);
    CodFornecPesquisado = codigo;
    const std::unique_ptr<TFornecedor> fornecedor = TFornecedorDaoImpl(conexao_).RetornaFornecedor(codigo);
    if (!fornecedor) {
        TMessageUtil::MostrarAlerta(kFornecedorNaoCadastradoImport);
        dialogo_.Focar(u"CodFornec"_s);
        return false;
    }
    NomeFornecPesquisado = fornecedor->GetNome().trimmed();
    dialogo_.DefinirTexto(u"MostraFornec"_s, NomeFornecPesquisado);
    return true;
}

void TImportacaoFornecedorCliente::BtOkClick()
{
    const QString codigo = codigoImportFornec(dialogo_.Texto(u"CodFornec"_s));
    const std::unique_ptr<TFornecedor> f = TFornecedorDaoImpl(conexao_).RetornaFornecedor(codigo);
    // A code of no supplier would copy blanks over what the clerk typed.
    if (!f) {
        TMessageUtil::MostrarAlerta(kFornecedorNaoCadastradoImport);
        dialogo_.Focar(u"CodFornec"_s);
        return;
    }
    const QString endereco = f->GetEndereco().trimmed();
    const QString numero = f->GetNumero().trimmed();
    // The cut to 15 characters applies to both the NF-e and the main complement.
    const QString complemento = f->GetComplemento().trimmed().left(15);

    tela_.DefinirTexto(u"CodFornec"_s, f->GetCodfornec().trimmed());
    tela_.DefinirTexto(u"MostraFornecedor"_s, f->GetNome().trimmed());
    tela_.DefinirTexto(u"Nome"_s, f->GetNome().trimmed());
    tela_.DefinirTexto(u"NomeFantasia"_s, f->GetNomefantasia().trimmed());
    tela_.DefinirTexto(u"Bairro"_s, f->GetBairro().trimmed());
    tela_.DefinirTexto(u"Cep"_s, f->GetCep().trimmed());
    tela_.DefinirTexto(u"Estado"_s, f->GetEstado().trimmed());

    // The NF-e address only where the installation issues NF-e or NFS-e.
    if (configuracoesFiscais::FUtilizaNFe(conexao_) || configuracoesFiscais::FUtilizaNFSe(conexao_)) {
        tela_.DefinirTexto(u"EnderecoNfe"_s, endereco);
        tela_.DefinirTexto(u"NumeroNfe"_s, numero);
        tela_.DefinirTexto(u"ComplementoNfe"_s, complemento);
    }
    tela_.DefinirTexto(u"Endereco"_s, endereco);
    // An empty number or complement leaves what the register already shows, while the fields set
    // above are overwritten even with blanks.
    if (!numero.isEmpty())
        tela_.DefinirTexto(u"edtNumero"_s, numero);
    if (!complemento.isEmpty())
        tela_.DefinirTexto(u"edtComplemento"_s, complemento);

    // Must follow Estado and precede the reopening, which reads both fields to list the state's
    // cities and show this one.
    tela_.DefinirTexto(u"CodCidade"_s, f->GetCodcidade().trimmed());
    destino_.ReabrirCidades();

    destino_.RemoverMascarasTelefone();
    tela_.DefinirTexto(u"Fone"_s, FFormataTelefone(f->GetFone().trimmed()));
    tela_.DefinirTexto(u"Fax"_s, FFormataTelefone(f->GetFax().trimmed()));
    // A mobile of ten digits or more carries its area code in the first
    // two; a stored mobile already laid out is taken by its digits.
    const QString celular = FSomenteDigitos(f->GetCelular());
    // For example, "(11) 98765-4321" gives the 11 digits "11987654321": prefix "11" and number
    // "987654321". With fewer than ten digits the prefix field is left alone.
    if (celular.size() < 10) {
        tela_.DefinirTexto(u"Celular"_s, FFormataTelefone(celular));
    } else {
        tela_.DefinirTexto(u"PrefixCelular"_s, celular.left(2));
        tela_.DefinirTexto(u"Celular"_s, FFormataTelefone(celular.mid(2)));
    }

    // The separators are dropped, so "12.345.678/0001-95" becomes "12345678000195"; the mask
    // chosen below lays the digits out again.
    QString documento = f->GetCgccpf();
    documento.remove(u'.').remove(u'-').remove(u'/');
    documento = documento.trimmed();
    // Anything but a person ("F"), an empty type too, is a company; the
    // type's code and its list agree.
    const bool fisica = f->GetPessoa_fj().trimmed() == u"F"_s;
    tela_.DefinirTexto(u"CodTipoPes"_s, fisica ? u"F"_s : u"J"_s);
    tela_.DefinirTexto(u"MostraTipoPes"_s, fisica ? u"FÍSICA"_s : u"JURÍDICA"_s);
    destino_.DefinirMascaraDocumento(!fisica);
    tela_.DefinirTexto(u"CGCCPF"_s, documento);

    tela_.DefinirTexto(u"InscEst"_s, f->GetInscest().trimmed());
    tela_.DefinirTexto(u"HomePage"_s, f->GetHomepage().trimmed());
    tela_.DefinirTexto(u"EMail"_s, f->GetEmail().trimmed());

    // Reached only after a full copy; a refused code returns earlier and keeps both values.
    CodFornecPesquisado.clear();
    NomeFornecPesquisado.clear();
    tela_.MostrarAba(u"Dados Iniciais"_s);
    if (tela_.Habilitado(u"Dt_Cadastro"_s) && tela_.Visivel(u"Dt_Cadastro"_s))
        tela_.Focar(u"Dt_Cadastro"_s);
    dialogo_.Fechar();
}

void TImportacaoFornecedorCliente::BtCancelarClick()
{
    dialogo_.Fechar();
}
